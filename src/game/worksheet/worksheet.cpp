#include "game/worksheet/worksheet.h"

#include "engine/base/log.h"
#include "game/content/share_code.h"
#include "game/worksheet/worksheet_layout.h"
#include "game/worksheet/worksheet_picture.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using M = CardMeasures;
using engine::PagePoint;
using engine::PrintTextStyle;

constexpr double Black = 0;
constexpr double GridGrey = 0.6;
constexpr double RowNumberGrey = 0.45;
constexpr double GridLineMm = 0.2;
constexpr double PictureLineMm = 0.8;
constexpr double QrSideMm = 26;
// The corner's column: the QR code at its right, the code and its caption across it.
constexpr double CornerWidthMm = 34;
constexpr size_t LongestPrintedCodeLines = 3;

constexpr PrintTextStyle TitleStyle{20, true};
constexpr PrintTextStyle ShortTitleStyle{13, true};
constexpr PrintTextStyle BodyStyle{11, false};
constexpr PrintTextStyle StartStyle{12, true};
constexpr PrintTextStyle MoveStyle{18, true};
// DejaVu's arrows are slighter than its digits: a size up, they read as plainly.
constexpr PrintTextStyle ArrowStyle{23, true};
constexpr PrintTextStyle RowNumberStyle{9, false};
constexpr PrintTextStyle CodeStyle{8, true};
constexpr PrintTextStyle CaptionStyle{7, false};

// The eight directions as the arrows of the game's notation, '1' (up) to '8' (up-left) clockwise.
constexpr std::array<std::string_view, 8> arrows{"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};

double LineHeight(PrintTextStyle style) {
    return style.SizePoints * 25.4 / 72 * 1.3;
}

// `text` broken at spaces into lines no wider than `width`; a word wider than that stands alone.
std::vector<std::string> Wrapped(engine::IPrintDocument& document, std::string_view text,
                                 PrintTextStyle style, double width) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t start = 0; start < text.size();) {
        const size_t space = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, space - start);
        const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && document.TextWidth(longer, style) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = longer;
        }
        start = space + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Writes `text` wrapped from `top`; returns the baseline of the next line.
double Paragraph(engine::IPrintDocument& document, std::string_view text, PrintTextStyle style, PagePoint at,
                 double width) {
    double baseline = at.Y;
    for (const std::string& line : Wrapped(document, text, style, width)) {
        document.Text({at.X, baseline}, line, style, Black);
        baseline += LineHeight(style);
    }
    return baseline;
}

struct Card {
    const WorksheetEntry& Entry;
    const WorksheetPicture& Picture;
    const WorksheetRequest& Request;
    bool ForAdult = false;
    std::string Code;
    std::string Link;
};

double PageWidth(const Card& card) {
    return card.Request.Format.PageWidthMm();
}

std::string TitleOf(const Card& card) {
    return card.ForAdult && !card.Entry.Name.empty() ? card.Entry.Name : card.Request.Texts.Title;
}

// The QR code in the top-right corner, the code grouped for typing under it and what it is for.
void DrawCodeCorner(engine::IPrintDocument& document, const Card& card, const engine::IQrEncoder* qr) {
    if (card.Link.empty()) return;
    const double left = PageWidth(card) - M::TextSideMargin - CornerWidthMm;
    const double qrLeft = PageWidth(card) - M::TextSideMargin - QrSideMm;
    double y = M::Margin;
    if (const auto matrix = qr ? qr->Encode(card.Link) : std::nullopt; matrix && matrix->Width > 0) {
        const double module = QrSideMm / matrix->Width;
        for (int row = 0; row < matrix->Width; ++row)
            for (int column = 0; column < matrix->Width; ++column)
                if (matrix->At(column, row))
                    // A hair of overlap so no white seam shows between modules in any viewer.
                    document.FillRectangle({qrLeft + column * module, y + row * module}, module + 0.02,
                                           module + 0.02, Black);
        y += QrSideMm + 1;
    }
    y += LineHeight(CodeStyle);
    // A long picture's code is for the camera only: typed by hand it would be a page of its own.
    const std::vector<std::string> codeLines =
        Wrapped(document, GroupedForReading(card.Code), CodeStyle, CornerWidthMm);
    if (codeLines.size() <= LongestPrintedCodeLines)
        for (const std::string& line : codeLines) {
            document.Text({left, y}, line, CodeStyle, Black);
            y += LineHeight(CodeStyle);
        }
    Paragraph(document, card.Request.Texts.CodeCaption, CaptionStyle, {left, y}, CornerWidthMm);
}

void DrawFullHeader(engine::IPrintDocument& document, const Card& card, const CardGrid& grid,
                    const engine::IQrEncoder* qr) {
    const WorksheetTexts& texts = card.Request.Texts;
    const double left = M::TextSideMargin;
    const double width = PageWidth(card) - 2 * M::TextSideMargin - CornerWidthMm - 4;
    double baseline = M::Margin + 7;
    document.Text({left, baseline}, TitleOf(card), TitleStyle, Black);
    baseline += LineHeight(TitleStyle);
    if (card.ForAdult) {
        if (!card.Entry.Author.empty())
            baseline = Paragraph(document, WorksheetTexts::Filled(texts.ByAuthor, card.Entry.Author),
                                 BodyStyle, {left, baseline}, width);
        baseline = Paragraph(document, texts.AdultHeading, StartStyle, {left, baseline}, width);
        DrawCodeCorner(document, card, qr);
    } else {
        // A line for the child's name, in the corner where the adult's card has its code.
        const double lineLeft = PageWidth(card) - M::TextSideMargin - CornerWidthMm - 12;
        const double nameBaseline = M::Margin + 7;
        document.Text({lineLeft, nameBaseline}, texts.NameLine, BodyStyle, Black);
        const PagePoint rule[] = {
            {lineLeft + document.TextWidth(texts.NameLine, BodyStyle) + 2, nameBaseline + 0.5},
            {PageWidth(card) - M::TextSideMargin, nameBaseline + 0.5}};
        document.StrokeLines(rule, 0.3, Black);
        baseline = Paragraph(document, texts.ChildInstructions, BodyStyle, {left, baseline}, width);
    }
    Paragraph(document, texts.StartLine(grid.Dot.Column, grid.Dot.Row), StartStyle, {left, baseline + 1},
              width);
}

void DrawShortHeader(engine::IPrintDocument& document, const Card& card) {
    document.Text({M::TextSideMargin, M::Margin + 6},
                  WorksheetTexts::Filled(card.Request.Texts.Continued, TitleOf(card)), ShortTitleStyle,
                  Black);
}

// The rows of three, down each column of rows in turn; each row numbered so a child can keep their place.
void DrawMoves(engine::IPrintDocument& document, const Card& card, const CardPage& page) {
    const auto& moves = card.Picture.Moves;
    const double rowWidth = M::RowNumberWidth + M::MovesPerRow * M::MoveWidth + M::ColumnGap;
    for (int k = 0; k < page.RowCount; ++k) {
        const int row = page.FirstRow + k;
        const double x = M::TextSideMargin + (k / page.RowsPerColumn) * rowWidth;
        const double baseline = page.MovesTop + (k % page.RowsPerColumn) * M::RowHeight + 7;
        document.Text({x, baseline}, std::to_string(row + 1), RowNumberStyle, RowNumberGrey);
        for (int m = 0; m < M::MovesPerRow; ++m) {
            const size_t index = static_cast<size_t>(row * M::MovesPerRow + m);
            if (index >= moves.size()) break;
            const WorksheetMove& move = moves[index];
            const double slot = x + M::RowNumberWidth + m * M::MoveWidth;
            // Counts end at one line and the arrows start at the next, so the columns read evenly.
            const std::string count = std::to_string(move.Count);
            const double countRight = slot + 11;
            document.Text({countRight - document.TextWidth(count, MoveStyle), baseline}, count, MoveStyle,
                          Black);
            document.Text({countRight + 1.2, baseline}, arrows[static_cast<size_t>(move.Direction - '1')],
                          ArrowStyle, Black);
        }
    }
}

void DrawGrid(engine::IPrintDocument& document, const CardGrid& grid) {
    const double right = grid.TopLeft.X + grid.Columns * grid.CellMm;
    const double bottom = grid.TopLeft.Y + grid.Rows * grid.CellMm;
    for (int column = 0; column <= grid.Columns; ++column) {
        const double x = grid.TopLeft.X + column * grid.CellMm;
        const PagePoint line[] = {{x, grid.TopLeft.Y}, {x, bottom}};
        document.StrokeLines(line, GridLineMm, GridGrey);
    }
    for (int row = 0; row <= grid.Rows; ++row) {
        const double y = grid.TopLeft.Y + row * grid.CellMm;
        const PagePoint line[] = {{grid.TopLeft.X, y}, {right, y}};
        document.StrokeLines(line, GridLineMm, GridGrey);
    }
}

void DrawPicture(engine::IPrintDocument& document, const Card& card, const CardGrid& grid) {
    std::vector<PagePoint> points;
    for (const GridCorner corner : card.Picture.Corners)
        points.push_back(grid.At({grid.Dot.Column + corner.Column, grid.Dot.Row + corner.Row}));
    document.StrokeLines(points, PictureLineMm, Black);
}

int DrawCard(engine::IPrintDocument& document, const Card& card, const engine::IQrEncoder* qr) {
    const WorksheetFormat& format = card.Request.Format;
    const std::vector<CardPage> pages = LayOutCard(card.Picture, format);
    const CardGrid& grid = *pages.back().Grid;
    for (const CardPage& page : pages) {
        document.AddPage(format.PageWidthMm(), format.PageHeightMm());
        if (page.First)
            DrawFullHeader(document, card, grid, qr);
        else
            DrawShortHeader(document, card);
        DrawMoves(document, card, page);
        if (!page.Grid) continue;
        DrawGrid(document, grid);
        if (card.ForAdult) DrawPicture(document, card, grid);
        document.FillCircle(grid.At(grid.Dot), std::min(1.6, grid.CellMm * 0.22), Black);
    }
    return static_cast<int>(pages.size());
}

} // namespace

int DrawWorksheet(const WorksheetRequest& request, engine::IPrintDocument& document,
                  const engine::IQrEncoder* qr) {
    int pages = 0;
    for (const WorksheetEntry& entry : request.Entries) {
        const WorksheetPicture picture = ReadWorksheetPicture(entry.Instructions);
        // The camera reads the picture with its name; the printed code leaves the name out to stay short
        // enough to type. A name the code cannot carry leaves the picture still openable without it.
        const std::string bare = EncodeShareCode({entry.Instructions, {}, {}}).value_or("");
        const std::string named =
            EncodeShareCode({entry.Instructions, entry.Name, entry.Author}).value_or(bare);
        const std::string link = named.empty() ? "" : ShareLinkOf(request.WebAppAddress, named);
        for (const bool forAdult : {false, true})
            pages += DrawCard(document, {entry, picture, request, forAdult, bare, link}, qr);
    }
    return pages;
}

std::vector<std::byte> MakeWorksheet(const WorksheetRequest& request,
                                     const engine::IPrintDocumentFactory& documents,
                                     const engine::IQrEncoder* qr) {
    const auto document = documents.NewDocument();
    const int pages = DrawWorksheet(request, *document, qr);
    std::vector<std::byte> bytes = document->Finish();
    if (pages == 0 || bytes.empty()) {
        engine::Log::Error("[Worksheet] no worksheet made from {} pictures", request.Entries.size());
        return {};
    }
    engine::Log::Info("[Worksheet] {} pictures on {} pages, {} bytes", request.Entries.size(), pages,
                      bytes.size());
    return bytes;
}
