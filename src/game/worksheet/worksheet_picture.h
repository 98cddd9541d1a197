#pragma once

#include <string>
#include <string_view>
#include <vector>

// A cell corner on the worksheet's squared paper, counted in cells; y grows downwards as on paper.
struct GridCorner {
    int Column = 0;
    int Row = 0;

    bool operator==(const GridCorner&) const = default;
};

struct WorksheetMove {
    int Count = 0;
    // '1' (up) to '8' (up-left), clockwise.
    char Direction = '1';
};

// A dictation's moves as the worksheet draws them: where its start information puts the dot, and each
// corner of the line relative to the dot.
struct WorksheetPicture {
    // "N cells from the left, M from the top" of the sheet, as the information line reads.
    GridCorner Start;
    std::vector<WorksheetMove> Moves;
    // The dot first, then the end of each move, relative to the dot.
    std::vector<GridCorner> Corners;
    // The box around every corner, relative to the dot: Low is at or left of and above (0, 0).
    GridCorner Low;
    GridCorner High;

    int Columns() const { return High.Column - Low.Column; }
    int Rows() const { return High.Row - Low.Row; }
};

// The picture of an instruction string (two information characters, the preview's start column and row,
// then a count and a direction per move); a pair that is not a move is skipped.
WorksheetPicture ReadWorksheetPicture(std::string_view instructions);

// The instruction string of an editor's drawing, its move pairs given: the dot two cells in from the
// picture's left and top edges, as every catalogue picture has it.
std::string DrawingInstructions(std::string_view movePairs);
