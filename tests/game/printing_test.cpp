#include "engine/localization/i_system_language.h"
#include "engine/localization/localization_service.h"
#include "engine/services/i_print_document.h"
#include "game/content/share_code.h"
#include "game/sections/dictation_creation.h"
#include "game/services/worksheet_outlet.h"
#include "game/services/worksheet_printer.h"
#include "game/text_index.h"
#include "play_test.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// What the worksheets drew: every text in the order it was set.
struct DrawnTexts {
    std::vector<std::string> Texts;
    // Counts on over every document the factory makes, because the record belongs to the factory
    // and is not cleared between prints.
    int Pages = 0;
    // Overwritten by each new page, so it holds the width of the last page added.
    double PageWidth = 0;
};

// Reports a single language tag as the device's whole list of preferences, so a test can choose
// the region that decides the paper size.
class ChosenSystemLanguage final : public engine::ISystemLanguage {
  public:
    explicit ChosenSystemLanguage(std::string tag) : tag(std::move(tag)) {}
    std::vector<std::string> PreferredLanguages() const override { return {tag}; }

  private:
    std::string tag;
};

class RecordingDocument final : public engine::IPrintDocument {
  public:
    // Writes into a record owned elsewhere, so the texts can still be read after the document
    // itself is gone. The record must outlive the document.
    explicit RecordingDocument(DrawnTexts& drawn) : drawn(drawn) {}
    void AddPage(double width, double) override {
        ++drawn.Pages;
        drawn.PageWidth = width;
    }
    void StrokeLines(std::span<const engine::PagePoint>, double, double) override {}
    void FillCircle(engine::PagePoint, double, double) override {}
    void FillRectangle(engine::PagePoint, double, double, double) override {}
    void Text(engine::PagePoint, std::string_view text, engine::PrintTextStyle, double) override {
        drawn.Texts.emplace_back(text);
    }
    // A made-up but steady measure that grows with text length and type size: 10 bytes at 12
    // points give 10 * 12 * 0.2 = 24. It counts bytes, not characters, so an arrow of three UTF-8
    // bytes measures as three.
    double TextWidth(std::string_view text, engine::PrintTextStyle style) override {
        return static_cast<double>(text.size()) * style.SizePoints * 0.2;
    }
    // The content does not depend on what was drawn. Its fixed length of four bytes is what the
    // tests look for at the outlet.
    std::vector<std::byte> Finish() override {
        return {std::byte{'%'}, std::byte{'P'}, std::byte{'D'}, std::byte{'F'}};
    }

  private:
    DrawnTexts& drawn;
};

class RecordingDocuments final : public engine::IPrintDocumentFactory {
  public:
    std::unique_ptr<engine::IPrintDocument> NewDocument() const override {
        return std::make_unique<RecordingDocument>(drawn);
    }
    // Mutable because NewDocument is const in the interface, yet has to hand out a writable
    // reference to this record.
    mutable DrawnTexts drawn;
};

// Keeps the name and size of each delivery and returns whatever Answer holds at that moment, so a
// test picks success or failure by setting Answer before the gate is passed.
class RecordingOutlet final : public IWorksheetOutlet {
  public:
    WorksheetDelivery Deliver(std::span<const std::byte> pdf, std::string_view name) override {
        Names.emplace_back(name);
        // The span is only a view of the caller's bytes, so the size is noted during the call and
        // the view is not kept.
        Sizes.push_back(pdf.size());
        return Answer;
    }
    // A successful delivery by default; the path turns up again at the end of the notice text.
    WorksheetDelivery Answer{true, "/home/teacher/Documents/cards.pdf"};
    std::vector<std::string> Names;
    std::vector<size_t> Sizes;
};

// A page that prints: it keeps each order, and answers once the test says how the download went.
class RecordingPrinter final : public IWorksheetPrinter {
  public:
    void Print(const WorksheetOrder& order) override { Orders.push_back(order); }
    // Hands an outcome out once and empties the field, so later calls get nothing until the test
    // sets the next one.
    std::optional<bool> TakeOutcome() override { return std::exchange(Outcome, std::nullopt); }
    std::vector<WorksheetOrder> Orders;
    std::optional<bool> Outcome;
};

constexpr std::string_view noticeCard = "PrintNotice/Panel/Image";
constexpr std::string_view sendCard = "Page_11/Panel/Image";

class Printing : public PlayTest {
  protected:
    // The board's dictation: 4 right, 3 down, 4 left, 3 up from 2 cells in.
    void Launch(bool canPrint = true) {
        // After the first four characters each pair is a count and a direction digit: 43, 35, 47
        // and 31 read as 4 right, 3 down, 4 left and 3 up.
        LaunchWith({"222243354731", "22224335"});
        // With false neither service is registered, which lets a test look at a game without them
        // or register a printer instead.
        if (!canPrint) return;
        registrations.push_back(game.World().Register<engine::IPrintDocumentFactory>(documents));
        registrations.push_back(game.World().Register<IWorksheetOutlet>(outlet));
    }
    // The counts and arrows the cards wrote, in order.
    std::vector<std::string> MovesDrawn() const {
        std::vector<std::string> moves;
        const std::vector<std::string>& texts = documents.drawn.Texts;
        // A move is found by a text that is exactly an arrow, joined to the text set just before
        // it: "4" followed by "→" gives "4→". Starting at 1 guarantees that there is a text before
        // it.
        for (size_t k = 1; k < texts.size(); ++k)
            for (std::string_view arrow : {"↑", "→", "↓", "←"})
                if (texts[k] == arrow) moves.push_back(texts[k - 1] + texts[k]);
        return moves;
    }

    RecordingDocuments documents;
    RecordingOutlet outlet;
    std::vector<engine::SystemRegistration> registrations;
};

TEST_F(Printing, TheBoardsPrintGoesThroughTheGateThenSaysWhereTheCardsAre) {
    Launch();
    OpenBoard(0);
    ASSERT_TRUE(game.IsShown(In(CheckArea, "Print")));
    EXPECT_EQ(game.Label(In(CheckArea, "Print")), "en " + std::to_string(WorksheetText::Print));
    game.Tap(In(CheckArea, "Print"));
    ASSERT_TRUE(game.IsShown("Gate"));
    EXPECT_TRUE(outlet.Names.empty()) << "nothing leaves the game before a grown-up holds the gate";
    game.PassGrownUpsGate();
    ASSERT_EQ(outlet.Names, (std::vector<std::string>{"en 0 - en name 0"}));
    // The four bytes that RecordingDocument::Finish returns, so the finished document reached the
    // outlet whole.
    EXPECT_EQ(outlet.Sizes, (std::vector<size_t>{4}));
    EXPECT_EQ(documents.drawn.Pages, 2) << "a child's card and an adult's";
    const std::vector<std::string> card{"4→", "3↓", "4←", "3↑"};
    // Both cards list the same moves, so the expected record is one card's moves twice over, in
    // page order.
    std::vector<std::string> both = card;
    both.insert(both.end(), card.begin(), card.end());
    EXPECT_EQ(MovesDrawn(), both);
    ASSERT_TRUE(game.IsShown("PrintNotice"));
    EXPECT_EQ(game.Label(In(noticeCard, "Text")),
              "en " + std::to_string(WorksheetText::Saved) + " /home/teacher/Documents/cards.pdf");
    game.Tap(In(noticeCard, "Ok"));
    EXPECT_FALSE(game.IsShown("PrintNotice"));
    EXPECT_EQ(game.ActivePage(), 2);

    // The back key closes the notice and leaves the board where it was.
    game.Tap(In(CheckArea, "Print"));
    game.PassGrownUpsGate();
    ASSERT_TRUE(game.IsShown("PrintNotice"));
    game.PressBack();
    EXPECT_FALSE(game.IsShown("PrintNotice"));
    EXPECT_EQ(game.ActivePage(), 2);
}

TEST_F(Printing, CancellingTheGateOrAFailedSaveLeavesNoFileBehindAndSaysSo) {
    Launch();
    OpenBoard(0);
    game.Tap(In(CheckArea, "Print"));
    game.Tap("Gate/Panel/Image/Cancel");
    EXPECT_TRUE(outlet.Names.empty());
    EXPECT_FALSE(game.IsShown("PrintNotice"));

    // An empty delivery stands for a failed save. The outlet still notes the name, so the single
    // entry expected below comes from this second try and none from the cancelled one.
    outlet.Answer = {};
    game.Tap(In(CheckArea, "Print"));
    game.PassGrownUpsGate();
    EXPECT_EQ(outlet.Names.size(), 1U);
    EXPECT_EQ(game.Label(In(noticeCard, "Text")), "en " + std::to_string(WorksheetText::NotSaved));
}

TEST_F(Printing, ADrawingPrintsFromTheSendDialogUnderTheNameTypedForIt) {
    Launch();
    game.Tap("Page_0/Create");
    game.Tap("Page_9/Pad/UndoDone");
    // Neighbouring steps to the same side merge into one move: 3, 3, 5, 7, 7, 1 become 2 right, 1
    // down, 2 left and 1 up.
    for (int side : {3, 3, 5, 7, 7, 1}) game.Tap("Page_9/Pad/Side " + std::to_string(side));
    game.Tap("Page_9/Finish/DoneButton");
    ASSERT_TRUE(game.IsShown(In(sendCard, "Print")));
    game.Tap(In(sendCard, "Dictation Name/Input"));
    game.Type("Box");
    game.Tap(In(sendCard, "Print"));
    game.PassGrownUpsGate();
    ASSERT_EQ(outlet.Names, (std::vector<std::string>{"en 0 - Box"}));
    const std::vector<std::string> card{"2→", "1↓", "2←", "1↑"};
    std::vector<std::string> both = card;
    both.insert(both.end(), card.begin(), card.end());
    EXPECT_EQ(MovesDrawn(), both);
    // The dot two cells in, as the catalogue's pictures have it.
    const auto& texts = documents.drawn.Texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "en 7 2 cells en 8 2 cells en 9"), texts.end());
    EXPECT_TRUE(game.IsShown("PrintNotice"));
}

TEST_F(Printing, WithoutAPdfMakerNeitherTheBoardNorTheSendDialogOffersPrint) {
    Launch(false);
    OpenBoard(0);
    EXPECT_FALSE(game.IsShown(In(CheckArea, "Print")));
    game.Launch();
    game.Tap("Page_0/Create");
    game.Tap("Page_9/Pad/UndoDone");
    for (int side : {3, 5, 7, 1}) game.Tap("Page_9/Pad/Side " + std::to_string(side));
    game.Tap("Page_9/Finish/DoneButton");
    // Shows that the send dialog is really open, so the missing Print below is not just a dialog
    // that never came up.
    EXPECT_TRUE(game.IsShown(In(sendCard, "Yes")));
    EXPECT_FALSE(game.IsShown(In(sendCard, "Print")));
}

TEST_F(Printing, APageThatPrintsGetsTheBoardAsItsShareCodeAndTheNoticeWaitsForTheDownload) {
    Launch(false);
    RecordingPrinter printer;
    // No document maker or outlet is registered here, so the printer alone must be enough for the
    // board to offer Print.
    registrations.push_back(game.World().Register<IWorksheetPrinter>(printer));
    OpenBoard(0);
    ASSERT_TRUE(game.IsShown(In(CheckArea, "Print")));
    game.Tap(In(CheckArea, "Print"));
    EXPECT_TRUE(printer.Orders.empty()) << "nothing leaves the game before a grown-up holds the gate";
    game.PassGrownUpsGate();
    ASSERT_EQ(printer.Orders.size(), 1U);
    const WorksheetOrder& order = printer.Orders[0];
    // Decoding the code checks what the receiver would read from it. A code that does not decode
    // to a dictation leaves the pointer null, and the assertion then prints the code.
    const ShareCodeResult read = DecodeShareCode(order.ShareCode);
    const auto* shared = std::get_if<SharedDictation>(&read);
    ASSERT_NE(shared, nullptr) << order.ShareCode;
    EXPECT_EQ(shared->Instructions, "222243354731");
    EXPECT_EQ(shared->Name, "en name 0");
    EXPECT_EQ(order.LanguageIndex, "01");
    EXPECT_EQ(order.Format.CellMm, WorksheetFormat::LargeCellMm);

    // The page is still making the PDF: no word of it yet, then the word it sends.
    game.StepFrames(10);
    EXPECT_FALSE(game.IsShown("PrintNotice"));
    // TakeOutcome gives this out once, so the second print below needs an outcome of its own.
    printer.Outcome = true;
    game.StepFrames(2);
    ASSERT_TRUE(game.IsShown("PrintNotice"));
    EXPECT_EQ(game.Label(In(noticeCard, "Text")), "en " + std::to_string(WorksheetText::Downloaded));
    game.Tap(In(noticeCard, "Ok"));

    game.Tap(In(CheckArea, "Print"));
    game.PassGrownUpsGate();
    printer.Outcome = false;
    game.StepFrames(2);
    EXPECT_EQ(game.Label(In(noticeCard, "Text")), "en " + std::to_string(WorksheetText::NotSaved));
}

// Letter paper is 215.9 mm wide and A4 is 210 mm, so the page width alone tells the two apart.
TEST_F(Printing, ADeviceSetUpForTheUnitedStatesPrintsOnLetterAndOtherwiseOnA4) {
    Launch();
    for (const auto& [tag, width] :
         std::vector<std::pair<std::string, double>>{{"en_US.UTF-8", 215.9}, {"de_DE", 210}}) {
        // Lives for one round of the loop. The registration is declared after it and so goes
        // first, before the service it refers to.
        engine::LocalizationService device({}, std::make_unique<ChosenSystemLanguage>(tag));
        const engine::SystemRegistration registered =
            game.World().Register<engine::LocalizationService>(device);
        OpenBoard(0);
        game.Tap(In(CheckArea, "Print"));
        game.PassGrownUpsGate();
        EXPECT_DOUBLE_EQ(documents.drawn.PageWidth, width) << tag;
        // The first press closes the notice and the second leaves the board, so the next round can
        // open it afresh.
        game.PressBack();
        game.PressBack();
    }
}

TEST_F(Printing, ThePuzzleHasNoPrint) {
    // Both services are in place, so a missing document maker cannot be why the control is hidden.
    Launch();
    OpenPuzzle(0);
    EXPECT_FALSE(game.IsShown(In(CheckArea, "Print")));
}

} // namespace
