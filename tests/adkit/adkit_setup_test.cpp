// The command line and the settings of the ad kit's services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "adkit/adkit_setup.h"
#include "platform/reflect/template_library.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario.h"
#include "platform/services/ad_service.h"
#include "platform/services/app_service.h"
#include "platform/services/promo_server.h"
#include "platform/services/web_service.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Each row is a command line and the start of the error it must give, where an empty start means
// that the parse succeeds. The "nan" row matters because a bare "less than 0" test is false for
// it.
TEST(AdFlags, ReadOrRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* errorStart;
    } cases[] = {
        {{"--ad-fill", "0.5", "--ad-delay", "2", "--promo-server", "http://127.0.0.1:8642", "--development"}, ""},
        {{"--ad-fill", "1.5"}, "--ad-fill wants a share from 0 to 1"},
        {{"--ad-fill", "-0.1"}, "--ad-fill wants a share from 0 to 1"},
        {{"--ad-delay", "soon"}, "--ad-delay wants seconds, 0 or more"},
        {{"--ad-delay", "nan"}, "--ad-delay wants seconds, 0 or more"},
        {{"--promo-server", "file:///etc"}, "--promo-server wants the promotion server's host"},
        {{"--promo-server", "http://a b"}, "--promo-server wants the promotion server's host"},
        {{"--promo-server", "http://127.0.0.1:8642/promo"},
         "--promo-server wants the promotion server's host (an http or https address without a path), not "
         "\"http://127.0.0.1:8642/promo\": it has a path, a query or a fragment"},
        {{"--promo-server", "https://promo.example?x=1"}, "--promo-server wants the promotion server's host"},
        {{"--promo-server", "https://promo.example/"}, ""},
        {{"--promo-server"}, "--promo-server needs a value"},
    };
    for (const Case& c : cases) {
        const OptionsParse p = parseOptions(c.args);
        EXPECT_EQ(p.error.substr(0, std::string(c.errorStart).size()), c.errorStart) << c.args[0] << ": " << p.error;
        // The comparison above also passes for a good row that reports an error, since an empty
        // start matches anything. This one demands an error exactly where the row names one.
        EXPECT_EQ(p.error.empty(), std::string(c.errorStart).empty()) << c.args[0];
    }
    // The values are read back from the first row, which therefore has to stay first and valid.
    const Options o = parseOptions(cases[0].args).options;
    EXPECT_EQ(o.adFill, 0.5);
    EXPECT_EQ(o.adDelay, 2.0);
    EXPECT_EQ(o.promoServer, "http://127.0.0.1:8642");
    EXPECT_TRUE(o.development);
}

// A scenario's promotion server is a host as well, as a recording writes it.
TEST(AdFlags, AScenariosPromotionServerIsAHost) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"at 0 promo http://127.0.0.1:8642", ""},
        {"at 0 promo http://127.0.0.1:8642/feeds",
         "test.scn:1: \"http://127.0.0.1:8642/feeds\" is not a promotion server's host: it has a path, a query or a fragment"},
    };
    registerServiceSteps(StepRegistry::get());
    // The full message is compared, file name and line number included: the step is the only line
    // of its text, hence "test.scn:1".
    for (const Case& c : cases) EXPECT_EQ(parseScenario(std::string(c.line) + "\n", "test.scn").error, c.error) << c.line;
}

class AdSetup : public EngineTest {
protected:
    // The process id keeps test processes that run side by side out of each other's directory.
    AdSetup() : dir(std::filesystem::temp_directory_path() / ("sitework-ads-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    // Runs while the template library given to registerAdKit is still alive, as members are
    // destroyed only after this body.
    ~AdSetup() override {
        unregisterAdKit(engine);
        std::filesystem::remove_all(dir);
    }
    // Points the data directory at the test's own, so that no other settings file is read. A parse
    // error is dropped here, so the arguments have to be valid.
    Options options(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", dir.string()});
        return parseOptions(args).options;
    }
    std::filesystem::path dir;
    TemplateLibrary templates;
};

TEST_F(AdSetup, HeadlessRunsFillNothingAndStayOfflineUnlessTold) {
    registerAdKit(engine, options({"--headless", "--frames", "1"}), templates);
    EXPECT_EQ(ads::Service::get().settings().fillRate, 0);
    EXPECT_FALSE(WebService::get().online());
    EXPECT_EQ(PromoServer::get().host(), PromoServer::kDefaultHost);
}

TEST_F(AdSetup, TheSettingsFileThenTheFlags) {
    // The bad entry is the fourth line, counting the comment, which is the number the log line
    // must carry. It also follows a good fill, so 0.25 below shows that a refused line leaves the
    // earlier value alone.
    std::ofstream(dir / "ads.conf") << "# the simulated ad service\nfill 0.25\ndelay 3\nfill lots\n";
    // Cleared first, so that only the flag can make the last check true.
    AppService::get().setDevelopmentBuild(false);
    registerAdKit(engine, options({"--headless", "--frames", "1", "--ad-delay", "0.5", "--promo-server", "https://promo.test/",
                                   "--development"}),
                  templates);
    EXPECT_EQ(ads::Service::get().settings().fillRate, 0.25);
    EXPECT_EQ(ads::Service::get().settings().loadDelay, 0.5) << "the flag wins";
    EXPECT_TRUE(WebService::get().online());
    // The host was given with a closing slash and the path opens with one; the address has just
    // one between them.
    EXPECT_EQ(PromoServer::get().address("/a.xml"), "https://promo.test/a.xml");
    EXPECT_TRUE(AppService::get().developmentBuild());
    EXPECT_EQ(logLines(), std::vector<std::string>{(dir / "ads.conf").string() +
                                                   ":4: expected \"fill 0-1\" or \"delay SECONDS\"; the line is left out"});
}

} // namespace
} // namespace sw::test
