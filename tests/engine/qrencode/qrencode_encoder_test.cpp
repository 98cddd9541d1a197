/*
 * Checks the QR encoder from three sides: the shape of the matrix, the input it must turn down,
 * and whether an outside reader gets the same text back. For the last, the matrix is written as a
 * picture file and handed to the zbarimg command. That test is skipped where the command is
 * missing, so the others have to stand without it.
 */
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/services/temp_folder.h"
#include "support/command_output.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The matrix as a grey picture, `scale` pixels a module, with the four-module quiet zone a reader needs.
void WritePicture(const engine::QrMatrix& matrix, const std::filesystem::path& file, int scale) {
    // Four modules of margin on each side: 21 modules at scale 4 give (21 + 8) * 4 = 116 pixels.
    const int side = (matrix.Width + 8) * scale;
    std::ofstream out(file, std::ios::binary);
    out << "P5\n" << side << " " << side << "\n255\n";
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Dividing before subtracting keeps the margin exact: at scale 4, pixels 0 to 15 give
            // columns -4 to -1 and pixel 16 gives column 0.
            const int column = x / scale - 4, row = y / scale - 4;
            // The bounds are tested first, so At is never asked for a module in the margin.
            const bool inside = column >= 0 && row >= 0 && column < matrix.Width && row < matrix.Width;
            out.put(static_cast<char>(inside && matrix.At(column, row) ? 0 : 255));
        }
}

// Checks the dark outer ring in full but samples the inside at two modules, one light and one
// dark. The whole 7 by 7 square must lie within the matrix.
bool Dark7x7Ring(const engine::QrMatrix& matrix, int left, int top) {
    for (int k = 0; k < 7; ++k)
        if (!matrix.At(left + k, top) || !matrix.At(left + k, top + 6) || !matrix.At(left, top + k) ||
            !matrix.At(left + 6, top + k))
            return false;
    return !matrix.At(left + 1, top + 1) && matrix.At(left + 3, top + 3);
}

TEST(QrencodeEncoder, ALinkBecomesASquareWithItsThreeFinderPatterns) {
    const auto matrix =
        engine::QrencodeEncoder().Encode("https://example.org/dictation/#d=1W001K8MT59GV660BT2DD1FPHG38BXM5");
    ASSERT_TRUE(matrix);
    EXPECT_GE(matrix->Width, 21);
    // QR sizes run 21, 25, 29 and so on, four modules apart.
    EXPECT_EQ((matrix->Width - 17) % 4, 0);
    EXPECT_EQ(matrix->Dark.size(), static_cast<size_t>(matrix->Width * matrix->Width));
    const int far = matrix->Width - 7;
    EXPECT_TRUE(Dark7x7Ring(*matrix, 0, 0));
    EXPECT_TRUE(Dark7x7Ring(*matrix, far, 0));
    EXPECT_TRUE(Dark7x7Ring(*matrix, 0, far));
    // The fourth corner carries no finder pattern, which is how a reader tells which way up the
    // code is.
    EXPECT_FALSE(Dark7x7Ring(*matrix, far, far));
}

TEST(QrencodeEncoder, NothingOrTooMuchGivesNoCode) {
    const engine::QrencodeEncoder encoder;
    EXPECT_FALSE(encoder.Encode(""));
    // More than the largest QR code can hold in any mode.
    EXPECT_FALSE(encoder.Encode(std::string(8000, 'x')));
    // The explicit length keeps the zero byte; a plain literal would end there and test only "AB".
    EXPECT_FALSE(encoder.Encode(std::string("AB\0CD", 5)));
}

TEST(QrencodeEncoder, AStandardReaderReadsTheTextBack) {
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempFolder folder;
    for (std::string_view text : {"1W001K8MT59GV660BT2DD1FPHG38BXM5XT2R1X9PYSK9C4P20CKECGG6EWK1CHJGV56J8",
                                  "https://example.org/dictation/#d=14001K8MT59GV6604MD48"}) {
        const auto matrix = engine::QrencodeEncoder().Encode(text);
        ASSERT_TRUE(matrix);
        const auto picture = folder.Path() / "code.pgm";
        WritePicture(*matrix, picture, 4);
        // With --raw the reader prints the bare text without the code type in front, and ends it
        // with a newline.
        EXPECT_EQ(CommandOutput("zbarimg --raw -q " + picture.string() + " 2>/dev/null"), std::string(text) + "\n");
    }
}

} // namespace
