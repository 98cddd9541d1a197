#pragma once

#include "engine/services/i_print_document.h"

#include <filesystem>
#include <memory>

namespace engine {

// The two faces printed text is set in; a face whose file is missing falls back to cairo's own sans.
struct PrintFaces {
    std::filesystem::path Regular;
    std::filesystem::path Bold;
};

// A PDF in memory through cairo's PDF surface. Cairo embeds a subset of each face used, so a printed
// Cyrillic title looks the same on any computer.
class CairoPdfDocument final : public IPrintDocument {
  public:
    explicit CairoPdfDocument(const PrintFaces& faces);
    ~CairoPdfDocument() override;
    CairoPdfDocument(const CairoPdfDocument&) = delete;
    CairoPdfDocument& operator=(const CairoPdfDocument&) = delete;

    void AddPage(double widthMm, double heightMm) override;
    void StrokeLines(std::span<const PagePoint> points, double widthMm, double grey) override;
    void FillCircle(PagePoint centre, double radiusMm, double grey) override;
    void FillRectangle(PagePoint topLeft, double widthMm, double heightMm, double grey) override;
    void Text(PagePoint baselineLeft, std::string_view text, PrintTextStyle style, double grey) override;
    double TextWidth(std::string_view text, PrintTextStyle style) override;
    std::vector<std::byte> Finish() override;

  private:
    struct State;
    std::unique_ptr<State> state;
};

class CairoPdfDocumentFactory final : public IPrintDocumentFactory {
  public:
    explicit CairoPdfDocumentFactory(PrintFaces faces) : faces(std::move(faces)) {}
    std::unique_ptr<IPrintDocument> NewDocument() const override;

  private:
    PrintFaces faces;
};

} // namespace engine
