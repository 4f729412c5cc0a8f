/*
 * Sends requests through a fake network that echoes the address, and checks when answers arrive,
 * what never leaves the process, and how text is encoded. Answers come only as the world ticks, so
 * each test ticks before it looks at them.
 */
#include "engine/net/Http.h"

#include "engine/base/Files.h"
#include "engine/net/UrlLoader.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

HttpResponse EchoUrl(const HttpRequest& request) {
    return HttpResponse::Finished(request.url.ends_with("missing") ? 404 : 200, request.url);
}

} // namespace

TEST(Http, AnswersOnALaterFrameUnlessTheOwnerOrTheWorldIsGone) {
    TestWorld world;
    world.devices.http.handler = EchoUrl;
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse& response) { answers.push_back(response.body); };
    // Still unanswered at the relaunch, so its callback must not run in the next world.
    SendHttpRequest({.url = "http://last-world"}, note);
    world.Relaunch();

    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    SendHttpRequest({.url = "http://orphan"}, {owner, note});
    SendHttpRequest({.url = "http://wanted"}, note);
    Destroy(owner);
    // Nothing is answered inside the call that sends it, even when the answer is ready.
    EXPECT_THAT(answers, ElementsAre());
    world.Tick(5);
    EXPECT_THAT(answers, ElementsAre("http://wanted"));
}

TEST(Http, KeepsLocalAndUnsafeRequestsOffTheNetwork) {
    TestWorld world;
    ServeInProcess("local://scores/", EchoUrl);
    std::vector<bool> successes;
    // Only the first has a handler in the process. The others fail for their scheme or for a line
    // break, which would start a header of its own, yet each still gets an answer.
    for (const HttpRequest& request : {HttpRequest{.url = "local://scores/top"},
                                       {.url = "ftp://host/"},
                                       {.url = "http://host/\r\nX: 1"},
                                       {.url = "http://host/", .headers = {{"Name", "a\r\nX: 1"}}}})
        SendHttpRequest(request, [&](const HttpResponse& response) { successes.push_back(response.IsSuccess()); });
    world.Tick(2);
    EXPECT_THAT(successes, ElementsAre(true, false, false, false));
    EXPECT_TRUE(world.devices.http.requests.empty());
}

TEST(Http, EncodesCredentialsAndQueryValues) {
    HttpRequest request;
    // The lengths 3, 4 and 5 of "a:password" in bytes cover each Base64 padding: none, two and
    // one. The é counts as two bytes of UTF-8.
    for (const auto& [password, header] :
         {std::pair("b", "Basic YTpi"), {"bc", "Basic YTpiYw=="}, {"b\xC3\xA9", "Basic YTpiw6k="}}) {
        request.SetBasicAuthentication("a", password);
        EXPECT_EQ(request.Header("authorization"), header);
    }
    EXPECT_EQ(PercentEncode("Zo\xC3\xAB & co/1~"), "Zo%C3%AB%20%26%20co%2F1~");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(PercentDecode("Zo%c3%AB%20%zz%4"), "Zo\xC3\xAB %zz%4");
}

TEST(UrlLoader, ReadsFilesAtOnceAndWebAddressesLater) {
    TestWorld world;
    const TemporaryFolder folder;
    WriteFile(folder / "note", "hello");
    // A file is read in the constructor, so its bytes are there without a tick.
    EXPECT_EQ(UrlLoader("jar:file://" + folder / "note").Bytes(), "hello");
    EXPECT_NE(UrlLoader("file://" + folder / "missing").Error(), "");

    world.devices.http.handler = EchoUrl;
    const UrlLoader found("https://host/page");
    const UrlLoader missing("https://host/missing");
    EXPECT_FALSE(found.IsDone());
    ASSERT_TRUE(world.RunUntil([&] { return missing.IsDone(); }));
    EXPECT_EQ(found.Bytes(), "https://host/page");
    EXPECT_EQ(missing.Error(), "HTTP status 404");
}
