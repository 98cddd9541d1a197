/*
 * Makes worksheet PDFs and examines them from outside with the poppler tools, and the QR code with
 * zbarimg. RequestOf and Written turn entries into a file. PdfInfo, MovesInText and Rendered read
 * back its page data, its text and its pixels. Expected positions come from LayOutCard, the layout
 * in millimetres, which the tests scale to pixels and compare with the ink found. The last two
 * tests run the worksheet command itself. Each picture yields a child's card followed by an
 * adult's, and page numbers and counts in the tests rest on that order.
 */
#include "engine/cairo/cairo_pdf_document.h"
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/sdl/font_files.h"
#include "engine/services/folder_resources.h"
#include "engine/services/temp_folder.h"
#include "game/content/catalogue_reader.h"
#include "game/content/share_code.h"
#include "game/worksheet/worksheet.h"
#include "game/worksheet/worksheet_layout.h"
#include "support/command_output.h"
#include "worksheet_command.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A rectangle with a bevel: 4 right, 2 down-right, 1 down, 6 left, 3 up, the dot 4 cells from the left and
// 3 from the top.
constexpr std::string_view bevelled = "43224324156731";
// The position is the direction: the glyph at index k stands for the digit '1' + k of a dictation,
// so → at index 2 is '3' and ↓ at index 4 is '5'. Reordering the glyphs would change what
// MovesInText reports.
constexpr std::array<std::string_view, 8> arrowGlyphs{"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};

// Succeeds when the shell finds the program, as `command -v` then exits with 0. The name becomes
// part of the command as it is, so pass a bare program name.
bool Installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A table that cannot be loaded is read as empty text instead of stopping the test here.
TextTable TableOf(const Language& language) {
    return ReadTextTable(engine::FolderResources().Load(std::string(language.Index)).value_or(""),
                         language.Index);
}

// The web address is left empty; a test that wants the link sets it on the result before calling
// Written.
WorksheetRequest RequestOf(std::vector<WorksheetEntry> entries, WorksheetFormat format = {},
                           const Language& language = languages[1]) {
    return {std::move(entries), WorksheetTextsOf(TableOf(language), language), format, ""};
}

// The request as a PDF file in `folder`, with the game's own faces and QR codes.
std::filesystem::path Written(const WorksheetRequest& request, const std::filesystem::path& folder) {
    // The file always has the same name, so a second call in one folder replaces the first PDF.
    // Read what is needed from one before writing the next.
    const engine::FontFiles fonts = engine::FontFiles::Locate();
    const engine::QrencodeEncoder qr;
    const auto bytes =
        MakeWorksheet(request, engine::CairoPdfDocumentFactory({fonts.Regular, fonts.Bold}), &qr);
    const auto file = folder / "cards.pdf";
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before another program opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// Finds the line that begins with `field` and returns its value without the padding: "Pages:"
// followed by spaces and 4 gives "4". Pass the field with its colon.
std::string PdfInfo(const std::filesystem::path& pdf, std::string_view field) {
    std::istringstream lines(CommandOutput("pdfinfo " + pdf.string()));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(field)) return line.substr(line.find_first_not_of(' ', field.size() + 1));
    // No such line, for instance when pdfinfo could not read the file. A caller that turns the
    // result into a number gets an exception from std::stoi.
    return "";
}

// The moves the text of a PDF holds, in the order it was drawn: each arrow with the count before it.
std::vector<std::pair<int, char>> MovesInText(const std::string& text) {
    // Splits at white space, so the count and its arrow must be separate words: "5 → 3 ↓" gives
    // {5, '3'} and {3, '5'}. An arrow with no number before it makes std::stoi throw.
    std::istringstream words(text);
    std::vector<std::pair<int, char>> moves;
    std::string previous;
    for (std::string word; words >> word; previous = word)
        for (size_t k = 0; k < arrowGlyphs.size(); ++k)
            if (word == arrowGlyphs[k]) moves.emplace_back(std::stoi(previous), static_cast<char>('1' + k));
    return moves;
}

// One page drawn in greys at 254 dots an inch: ten pixels a millimetre.
struct GreyPage {
    // Follows from 254 / 25.4 = 10. It has to change together with the resolution that Rendered
    // passes to pdftoppm.
    static constexpr int PixelsPerMm = 10;
    int Width = 0;
    int Height = 0;
    std::string Pixels;

    // Rows are stored one after another, and the caller keeps x and y inside the page. The cast
    // matters where char is signed: white, 255, would read as -1 and pass for black.
    unsigned char At(int x, int y) const {
        return static_cast<unsigned char>(Pixels[static_cast<size_t>(y * Width + x)]);
    }
};

// `page` counts from 1. With -singlefile the picture is named base.pgm, without a page number
// added. If no picture was made, the stream fails, the size stays 0 by 0 and the scans over it
// find nothing.
GreyPage Rendered(const std::filesystem::path& pdf, int page) {
    const auto base = pdf.parent_path() / ("page-" + std::to_string(page));
    std::system(("pdftoppm -gray -r 254 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                 " -singlefile " + pdf.string() + " " + base.string())
                    .c_str());
    std::ifstream in(base.string() + ".pgm", std::ios::binary);
    GreyPage grey;
    std::string magic;
    int most = 0;
    in >> magic >> grey.Width >> grey.Height >> most;
    // Skips the single white space character between the header and the pixels. Without it the
    // whole picture would be shifted by one byte.
    in.get();
    grey.Pixels.resize(static_cast<size_t>(grey.Width * grey.Height));
    in.read(grey.Pixels.data(), static_cast<std::streamsize>(grey.Pixels.size()));
    return grey;
}

// Starts inside out, so that the first inked pixel sets all four sides. Right and Bottom are the
// last inked pixels themselves. Without ink, Right stays below Left.
struct InkBox {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
};

// The box around the black ink (not the grey of the squares) inside the grid.
InkBox BlackInkIn(const GreyPage& page, const CardGrid& grid) {
    InkBox box;
    const int px = GreyPage::PixelsPerMm;
    // From millimetres to pixels: a grid starting 20 mm from the left starts at pixel 200.
    const int left = static_cast<int>(grid.TopLeft.X * px), top = static_cast<int>(grid.TopLeft.Y * px);
    const int right = static_cast<int>((grid.TopLeft.X + grid.Columns * grid.CellMm) * px);
    const int bottom = static_cast<int>((grid.TopLeft.Y + grid.Rows * grid.CellMm) * px);
    for (int y = top; y < bottom && y < page.Height; ++y)
        for (int x = left; x < right && x < page.Width; ++x)
            if (page.At(x, y) < 60)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                       std::max(box.Bottom, y)};
    return box;
}

class WorksheetPdf : public testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so the tests need not check for these
    // three tools again.
    void SetUp() override {
        if (!Installed("pdfinfo") || !Installed("pdftotext") || !Installed("pdftoppm"))
            GTEST_SKIP() << "pdfinfo, pdftotext and pdftoppm (poppler-utils) are not installed";
    }
    TempFolder folder;
};

TEST_F(WorksheetPdf, EachPictureIsAChildsCardAndAnAdultsOnThePaperAsked) {
    struct Case {
        WorksheetPaper paper;
        std::string size;
    };
    // pdfinfo gives points, 72 to an inch: Letter is 8.5 x 11 inches, so 612 x 792.
    for (const auto& [paper, size] : std::vector<Case>{{WorksheetPaper::A4, "595.276 x 841.89 pts (A4)"},
                                                       {WorksheetPaper::Letter, "612 x 792 pts (letter)"}}) {
        // The second entry has neither a name nor an author and must still get its two cards,
        // which makes four pages for two pictures.
        const auto request =
            RequestOf({{std::string(bevelled), "Box", "Ann"}, {"2222131517", "", ""}}, {paper, 10});
        const auto pdf = Written(request, folder.Path());
        EXPECT_EQ(PdfInfo(pdf, "Pages:"), "4") << size;
        EXPECT_EQ(PdfInfo(pdf, "Page size:"), size);
    }
}

TEST_F(WorksheetPdf, ALongDictationGoesOnOverPagesAndItsTextHoldsEveryMoveInOrder) {
    // 150 moves round a 5 x 5 square: the rows of three fill more than a page at either size of square.
    std::string instructions = "2222";
    // The one-character string makes + append characters; adding two chars would add their codes.
    // The moves run 53, 55, 57, 51: five right, down, left and up, then again.
    for (int k = 0; k < 150; ++k) instructions += std::string(1, "5555"[k % 4]) + "3571"[k % 4];
    std::vector<std::pair<int, char>> expected;
    for (int k = 0; k < 150; ++k) expected.emplace_back(5, "3571"[k % 4]);
    for (const int cell : {5, 10}) {
        const auto request = RequestOf({{instructions, "Square", "Ann"}}, {WorksheetPaper::A4, cell});
        const auto pdf = Written(request, folder.Path());
        // The layout gives the pages of one card. The PDF holds the child's and the adult's, hence
        // twice as many.
        const auto pages = LayOutCard(ReadWorksheetPicture(instructions), request.Format).size();
        EXPECT_GT(pages, 1u);
        EXPECT_EQ(PdfInfo(pdf, "Pages:"), std::to_string(2 * pages)) << cell;
        auto twice = expected;
        twice.insert(twice.end(), expected.begin(), expected.end());
        // -raw keeps the order in which the text was drawn, which is what puts each count directly
        // before its arrow.
        EXPECT_EQ(MovesInText(CommandOutput("pdftotext -raw " + pdf.string() + " -")), twice)
            << "the child's, then the adult's";
    }
}

TEST_F(WorksheetPdf, ThePictureOnTheAdultsCardCoversTheDictationsExtentFromTheDot) {
    const WorksheetPicture picture = ReadWorksheetPicture(bevelled);
    for (const int cell : {5, 10}) {
        const auto request = RequestOf({{std::string(bevelled), "Box", "Ann"}}, {WorksheetPaper::A4, cell});
        const auto pdf = Written(request, folder.Path());
        // The grid is on the last page of the card's layout. It is copied, because the list of
        // pages is gone after this statement.
        const CardGrid grid = *LayOutCard(picture, request.Format).back().Grid;
        ASSERT_EQ(grid.Dot, (GridCorner{4, 3})) << "the dot where the start information puts it";
        const InkBox ink = BlackInkIn(Rendered(pdf, 2), grid);
        // One whole square of tolerance, 50 or 100 pixels, as drawn lines have a width and reach
        // past the corners they join.
        const int px = GreyPage::PixelsPerMm, slack = cell * px;
        // 6 cells across and 3 down from the dot's corner, as the moves go.
        const double left = (grid.TopLeft.X + 4 * cell) * px, top = (grid.TopLeft.Y + 3 * cell) * px;
        EXPECT_NEAR(ink.Left, left, slack) << cell;
        EXPECT_NEAR(ink.Top, top, slack) << cell;
        // The moves go 4 right and 2 down-right, so 6 across, and 2 + 1 down, so 3. At 10 mm that
        // is 600 by 300 pixels.
        EXPECT_NEAR(ink.Right - ink.Left, 6 * cell * px, slack) << cell;
        EXPECT_NEAR(ink.Bottom - ink.Top, 3 * cell * px, slack) << cell;
        // The child's grid holds the dot alone.
        const InkBox dot = BlackInkIn(Rendered(pdf, 1), grid);
        // This line also catches a missing dot: an empty box would pass the two size checks below,
        // but its Left is far off the page.
        EXPECT_NEAR(dot.Left, left, 2 * px) << cell;
        EXPECT_LT(dot.Right - dot.Left, 4 * px) << cell;
        EXPECT_LT(dot.Bottom - dot.Top, 4 * px) << cell;
    }
}

TEST_F(WorksheetPdf, AtOneCentimetreSquaresTheGridMeasuresTenMillimetresACell) {
    const auto request = RequestOf({{std::string(bevelled), "Box", "Ann"}}, {WorksheetPaper::A4, 10});
    const auto pdf = Written(request, folder.Path());
    const CardGrid grid = *LayOutCard(ReadWorksheetPicture(bevelled), request.Format).back().Grid;
    const GreyPage page = Rendered(pdf, 1);
    // Across the grid through the middle of its last row, where nothing but the squares is drawn.
    const int y =
        static_cast<int>((grid.TopLeft.Y + (grid.Rows - 0.5) * grid.CellMm) * GreyPage::PixelsPerMm);
    std::vector<double> lines;
    // Collects the centre of each run of inked pixels; `start` is -1 outside a run. Ink from 100
    // to 102 ends at x = 103 and gives (100 + 102) / 2 = 101. The scan covers the full page width,
    // so anything else drawn at this height would add a line and break the count.
    for (int x = 0, start = -1; x < page.Width; ++x) {
        // A much lighter limit than BlackInkIn uses, because here the grey lines of the squares
        // are what is measured.
        const bool ink = page.At(x, y) < 230;
        if (ink && start < 0) start = x;
        if (!ink && start >= 0) {
            lines.push_back((start + x - 1) / 2.0);
            start = -1;
        }
    }
    // A row of n squares has n + 1 upright lines.
    ASSERT_EQ(lines.size(), static_cast<size_t>(grid.Columns + 1));
    // Neighbours must be 100 pixels apart, give or take one, which is a tenth of a millimetre.
    for (size_t k = 1; k < lines.size(); ++k)
        EXPECT_NEAR(lines[k] - lines[k - 1], 10.0 * GreyPage::PixelsPerMm, 1.0)
            << "between lines " << k - 1 << " and " << k;
}

TEST_F(WorksheetPdf, CyrillicCardsCarryTheirOwnFaces) {
    const auto pdf =
        Written(RequestOf({{std::string(bevelled), "Коробка", "Аня"}}, {}, languages[0]), folder.Path());
    const std::string text = CommandOutput("pdftotext " + pdf.string() + " -");
    for (std::string_view expected :
         {"Графический диктант", "Коробка", "Поставь точку, отступив 4 клетки слева"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    std::istringstream fonts(CommandOutput("pdffonts " + pdf.string()));
    std::string line;
    // This read and the next drop the two heading lines that pdffonts prints above its table.
    std::getline(fonts, line);
    std::getline(fonts, line);
    int faces = 0;
    for (; std::getline(fonts, line); ++faces) {
        EXPECT_NE(line.find("DejaVuSans"), std::string::npos) << line;
        // The two words are the columns for embedded and subset, next to each other in the table.
        EXPECT_NE(line.find(" yes yes "), std::string::npos) << "embedded as a subset: " << line;
    }
    // Without this, an empty font list would pass, as the loop would check nothing.
    EXPECT_GT(faces, 0);
}

TEST_F(WorksheetPdf, TheQrCodeInTheAdultsCornerOpensThePicture) {
    if (!Installed("zbarimg")) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    auto request = RequestOf({{std::string(bevelled), "Box", "Ann"}});
    // Set before the PDF is written, since the link is drawn into it. Page 2, rendered below, is
    // the adult's card.
    request.WebAppAddress = "https://play.example.org/dictation/";
    const auto pdf = Written(request, folder.Path());
    const auto base = folder.Path() / "adult";
    std::system(("pdftoppm -r 150 -f 2 -l 2 -singlefile -png " + pdf.string() + " " + base.string()).c_str());
    const std::string code = EncodeShareCode({std::string(bevelled), "Box", "Ann"}).value_or("");
    // Compares the whole output, so exactly one code must be found on the page.
    EXPECT_EQ(CommandOutput("zbarimg --raw -q " + base.string() + ".png 2>/dev/null"),
              request.WebAppAddress + "#d=" + code + "\n");
}

TEST_F(WorksheetPdf, TheCommandPrintsTheWholeCatalogueAndRefusesANumberItDoesNotHave) {
    WorksheetOptions options;
    options.All = true;
    options.Language = "pt";
    options.Out = folder.Path() / "all.pdf";
    ASSERT_EQ(RunWorksheetCommand(options), 0);
    const size_t pictures = ReadCatalogue(engine::FolderResources().Load("Dictations").value_or("")).size();
    // At least, not exactly, two pages a picture, because a long dictation goes on over more
    // pages.
    EXPECT_GE(std::stoi(PdfInfo(options.Out, "Pages:")), static_cast<int>(2 * pictures));
    options.All = false;
    // The language is still the valid "pt", so only the number can cause the refusal.
    options.Id = 999;
    options.Out = folder.Path() / "none.pdf";
    EXPECT_EQ(RunWorksheetCommand(options), 1);
    EXPECT_FALSE(std::filesystem::exists(options.Out));
    // Back to a number the catalogue has, so that now the language alone is wrong. Neither refusal
    // may leave a file behind.
    options.Id = 0;
    options.Language = "xx";
    EXPECT_EQ(RunWorksheetCommand(options), 1);
    EXPECT_FALSE(std::filesystem::exists(options.Out));
}

TEST_F(WorksheetPdf, TheCommandPrintsAFriendsCodeUnderItsOwnName) {
    WorksheetOptions options;
    // The name and author travel inside the code, and the checks below look for both in the
    // printed text, the author after the German "von".
    options.Code = EncodeShareCode({std::string(bevelled), "Kite", "Leo"}).value_or("");
    options.Language = "de";
    options.Out = folder.Path() / "kite.pdf";
    ASSERT_EQ(RunWorksheetCommand(options), 0);
    const std::string text = CommandOutput("pdftotext -raw " + options.Out.string() + " -");
    EXPECT_NE(text.find("Kite"), std::string::npos);
    EXPECT_NE(text.find("von Leo"), std::string::npos);
    EXPECT_EQ(MovesInText(text).size(), 10U) << "five moves on each card";
}

} // namespace
