/*
 * Builds a PDF in memory from millimetre coordinates: cairo draws on a surface whose output is
 * appended to a byte vector. The constructor makes the surface, scales its context and loads both
 * faces; AddPage then opens a page, and the drawing calls put shapes and text on the page last
 * added. Finish closes the surface, which writes out what is left, and hands the bytes over.
 * Drawing belongs between AddPage and Finish, because Finish releases the context.
 */
#include "engine/cairo/cairo_pdf_document.h"

#include "engine/base/log.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstring>
#include <numbers>
#include <string>

namespace engine {

namespace {

// An inch is 72 points or 25.4 mm, so a millimetre is about 2.835 points and a 210 mm side becomes
// 595.3.
constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double NominalSide = 100.0 * PointsPerMm;

// One FreeType library for the process: cairo may keep a face in its cache past any document, and the
// face's library must outlive it.
FT_Library FreeType() {
    // The initialiser runs once, even when several threads call; a failed start is kept as null
    // and not tried again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            Log::Error("[Print] FreeType cannot start; printed text takes cairo's own face");
            return FT_Library{};
        }
        return made;
    }();
    return library;
}

const cairo_user_data_key_t faceKey{};

// The face in `file` for cairo, or cairo's own sans (logged) when the file cannot be read.
cairo_font_face_t* LoadFace(const std::filesystem::path& file, bool bold) {
    FT_Face face = nullptr;
    // A null library or an empty path ends the test before FreeType opens a file, and leads to the
    // fallback below. Index 0 takes the file's first face.
    if (FT_Library library = FreeType();
        library && !file.empty() && FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(face, 0);
        // Cairo owns the FreeType face from here and lets it go with its own.
        cairo_font_face_set_user_data(made, &faceKey, face,
                                      [](void* owned) { FT_Done_Face(static_cast<FT_Face>(owned)); });
        return made;
    }
    Log::Error("[Print] the face '{}' cannot be read; printed text takes cairo's own sans", file.string());
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// Cairo hands the PDF over in pieces: with 300 bytes held, a piece of 50 grows the vector to 350
// and is copied in from offset 300.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto& bytes = *static_cast<std::vector<std::byte>*>(closure);
    const size_t start = bytes.size();
    bytes.resize(start + length);
    std::memcpy(bytes.data() + start, data, length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

struct CairoPdfDocument::State {
    std::vector<std::byte> bytes;
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    cairo_font_face_t* regular = nullptr;
    cairo_font_face_t* bold = nullptr;
    bool onPage = false;
    bool finished = false;

    void UseStyle(PrintTextStyle style) const {
        cairo_set_font_face(context, style.Bold ? bold : regular);
        // The context is scaled to millimetres, so a size in points is divided back: 12 points
        // become 4.23 units, which are drawn as 12 points again.
        cairo_set_font_size(context, style.SizePoints / PointsPerMm);
    }

    // Destroying an unfinished surface can still write to `bytes`, so this must run while they
    // exist. The nulls make a second call do nothing, as when the destructor follows Finish.
    void Release() {
        if (context) cairo_destroy(context);
        if (surface) cairo_surface_destroy(surface);
        if (regular) cairo_font_face_destroy(regular);
        if (bold) cairo_font_face_destroy(bold);
        context = nullptr;
        surface = nullptr;
        regular = bold = nullptr;
    }
};

CairoPdfDocument::CairoPdfDocument(const PrintFaces& faces) : state(std::make_unique<State>()) {
    // The first page's size replaces the nominal one before anything is drawn on it.
    state->surface = cairo_pdf_surface_create_for_stream(Append, &state->bytes, NominalSide, NominalSide);
    cairo_pdf_surface_set_metadata(state->surface, CAIRO_PDF_METADATA_CREATOR, "Dictation");
    state->context = cairo_create(state->surface);
    cairo_scale(state->context, PointsPerMm, PointsPerMm);
    cairo_set_line_cap(state->context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(state->context, CAIRO_LINE_JOIN_ROUND);
    state->regular = LoadFace(faces.Regular, false);
    state->bold = LoadFace(faces.Bold, true);
}

CairoPdfDocument::~CairoPdfDocument() {
    state->Release();
}

void CairoPdfDocument::AddPage(double widthMm, double heightMm) {
    // The page before is emitted first, so that the new size applies to the new page alone. The
    // first call has none to emit, so no blank page leads the document.
    if (state->onPage) cairo_show_page(state->context);
    cairo_pdf_surface_set_size(state->surface, widthMm * PointsPerMm, heightMm * PointsPerMm);
    state->onPage = true;
}

void CairoPdfDocument::StrokeLines(std::span<const PagePoint> points, double widthMm, double grey) {
    if (points.size() < 2) return;
    cairo_t* context = state->context;
    cairo_move_to(context, points[0].X, points[0].Y);
    for (const PagePoint point : points.subspan(1)) cairo_line_to(context, point.X, point.Y);
    cairo_set_line_width(context, widthMm);
    cairo_set_source_rgb(context, grey, grey, grey);
    cairo_stroke(context);
}

void CairoPdfDocument::FillCircle(PagePoint centre, double radiusMm, double grey) {
    cairo_t* context = state->context;
    // Without a new sub-path, the arc would be joined by a line to any current point left over.
    cairo_new_sub_path(context);
    cairo_arc(context, centre.X, centre.Y, radiusMm, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(context, grey, grey, grey);
    cairo_fill(context);
}

void CairoPdfDocument::FillRectangle(PagePoint topLeft, double widthMm, double heightMm, double grey) {
    cairo_rectangle(state->context, topLeft.X, topLeft.Y, widthMm, heightMm);
    cairo_set_source_rgb(state->context, grey, grey, grey);
    cairo_fill(state->context);
}

void CairoPdfDocument::Text(PagePoint baselineLeft, std::string_view text, PrintTextStyle style,
                            double grey) {
    const std::string terminated(text);
    state->UseStyle(style);
    cairo_set_source_rgb(state->context, grey, grey, grey);
    cairo_move_to(state->context, baselineLeft.X, baselineLeft.Y);
    cairo_show_text(state->context, terminated.c_str());
    // Showing text leaves a current point at its end; clearing it lets the next shape start from
    // an empty path.
    cairo_new_path(state->context);
}

double CairoPdfDocument::TextWidth(std::string_view text, PrintTextStyle style) {
    const std::string terminated(text);
    state->UseStyle(style);
    cairo_text_extents_t extents{};
    cairo_text_extents(state->context, terminated.c_str(), &extents);
    // The advance, unlike the inked width, counts spaces at the ends. It is in millimetres, with
    // the face and size that Text would use.
    return extents.x_advance;
}

std::vector<std::byte> CairoPdfDocument::Finish() {
    if (state->finished) return {};
    state->finished = true;
    // Finishing passes the last of the PDF to Append, so the status is read after it, and before
    // Release drops the surface.
    cairo_surface_finish(state->surface);
    const cairo_status_t status = cairo_surface_status(state->surface);
    state->Release();
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("[Print] the PDF could not be made: {}", cairo_status_to_string(status));
        return {};
    }
    return std::move(state->bytes);
}

std::unique_ptr<IPrintDocument> CairoPdfDocumentFactory::NewDocument() const {
    return std::make_unique<CairoPdfDocument>(faces);
}

} // namespace engine
