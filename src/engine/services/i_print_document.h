#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// A point on a printed page in millimetres from its top-left corner, y downwards, as a ruler reads paper.
struct PagePoint {
    double X = 0;
    double Y = 0;
};

struct PrintTextStyle {
    double SizePoints = 12;
    bool Bold = false;
};

// A document of printed pages drawn in black and greys on white: what a worksheet needs of a PDF writer.
// Grey is 0 (black) to 1 (white).
class IPrintDocument {
  public:
    virtual ~IPrintDocument() = default;

    // Starts a page of this size; every drawing call goes to the last page started.
    virtual void AddPage(double widthMm, double heightMm) = 0;
    virtual void StrokeLines(std::span<const PagePoint> points, double widthMm, double grey) = 0;
    virtual void FillCircle(PagePoint centre, double radiusMm, double grey) = 0;
    virtual void FillRectangle(PagePoint topLeft, double widthMm, double heightMm, double grey) = 0;
    // UTF-8 text from its baseline's left end.
    virtual void Text(PagePoint baselineLeft, std::string_view text, PrintTextStyle style, double grey) = 0;
    virtual double TextWidth(std::string_view text, PrintTextStyle style) = 0;
    // The whole document's bytes; nothing may be drawn after.
    virtual std::vector<std::byte> Finish() = 0;
};

// Makes empty documents; a program registers one with the world where it has a PDF library.
class IPrintDocumentFactory {
  public:
    virtual ~IPrintDocumentFactory() = default;
    virtual std::unique_ptr<IPrintDocument> NewDocument() const = 0;
};

} // namespace engine
