/*
 * Plays the game through its screens to send a drawn picture, and checks the HTTP request that
 * reaches a local server. The fixture puts a real outbox with a libcurl transport under the game.
 * Send then taps and types as a player would, and the test compares the raw body, its type and the
 * decoded fields. The outbox must be in place before a picture is sent and must be taken from the
 * game before it is destroyed.
 */
#include "engine/curl/curl_http_transport.h"
#include "engine/net/web_form_outbox.h"
#include "engine/services/temp_folder.h"
#include "game/game_manager.h"
#include "game/game_screen_test.h"
#include "support/curl_environment.h"
#include "support/form_server.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// The initialiser runs before main, so the environment is registered before the tests start.
// googletest owns the object and deletes it; nothing here may.
const auto* const curlEnvironment = ::testing::AddGlobalTestEnvironment(new CurlEnvironment);

// The encoding a form body must have: every byte but the unreserved ones as %XX.
std::string PercentEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, because isalnum must not get a negative value and the shift below needs 0 to 255.
    // A Cyrillic Д is the two bytes D0 94 and becomes %D0%94.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High half first: '&' is 0x26 and gives %26. A space gives %20, not '+'.
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

// The game with its real web form: the outbox and libcurl, posting to a server of the test.
class WebFormSubmission : public GameScreenTest {
  protected:
    void SetUp() override {
        outbox = std::make_unique<engine::WebFormOutbox>(
            folder.Path() / "Outbox.json", server.Address(),
            std::make_unique<engine::CurlHttpTransport>(CurlEnvironment::Library()));
        // The game gets a bare pointer, and the fixture stays the owner.
        game.UseWebForm(outbox.get());
        LaunchAgainIn("01");
    }
    void TearDown() override {
        // Detached first, or the game would keep a pointer to a destroyed outbox.
        game.UseWebForm(nullptr);
        outbox.reset();
    }

    void Send(const std::string& picture, const std::string& author) {
        game.Tap("Page_0/Create");
        game.Tap("Page_9/Pad/UndoDone");
        // Two taps on side 1 and two on side 5, which the sent text holds as the pairs 21 and 25,
        // so "2125".
        for (char side : std::string("1155")) game.Tap(std::string("Page_9/Pad/Side ") + side);
        game.Tap("Page_9/Finish/DoneButton");
        game.Tap("Page_11/Panel/Image/Dictation Name/Input");
        game.Type(picture);
        game.Tap("Page_11/Panel/Image/Name/Input");
        // Replaces the author kept from the last send.
        for (int key = 0; key < 40; ++key) game.PressKey(engine::Key::Backspace);
        game.Type(author);
        game.Tap("Page_11/Panel/Image/Yes");
        game.Tap("Page_11/Panel/Image/Report/Ok");
    }

    FormServer server;
    TempFolder folder;
    std::unique_ptr<engine::WebFormOutbox> outbox;
};

TEST_F(WebFormSubmission, TheFormBodyCarriesTheNamesExactlyAsTyped) {
    struct Case {
        std::string picture;
        std::string author;
    };
    const std::vector<Case> cases{
        {"Cat: 1 & 2 = 3", "Ann + Bob"}, {"Дом с трубой", "Пётр И."}, {"100% a/b?c#d", "O'Neil \"Jo\""}};
    for (size_t n = 0; n < cases.size(); ++n) {
        const auto& [picture, author] = cases[n];
        Send(picture, author);
        // The server keeps earlier requests across the cases, so case n waits for n + 1 of them
        // and reads the one at index n.
        ASSERT_TRUE(server.WaitForRequests(n + 1)) << picture;
        const ReceivedForm form = server.Received()[n];
        const std::string text = std::string(GameManager::Version) + ":" + picture + ":" + author + ":2125";
        // The first name starts as Cat%3A%201%20%26, so its colon and ampersand cannot be taken
        // for separators of the form.
        EXPECT_EQ(form.Body, "entry.474520548=" + PercentEncoded(text)) << picture;
        EXPECT_EQ(form.ContentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(form.Fields, (std::vector<std::pair<std::string, std::string>>{{"entry.474520548", text}}))
            << picture;
    }
}

} // namespace
