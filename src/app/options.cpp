/*
 * Turns the command line into AppOptions and lays them over the built-in settings. parse checks
 * the texts against the enum names or the language codes and stores a value for the options that
 * were given; settings then replaces just those fields. The language and the data folder are not
 * applied by settings, so callers read them from AppOptions directly.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>

namespace zelk {
namespace {

std::map<std::string, CLIENT_TYPE> editionsByName() {
    std::map<std::string, CLIENT_TYPE> editions;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<CLIENT_TYPE>>([&](auto edition) {
        // UNKNOWN is left out, so typing it is refused as a bad name. Any other described
        // enumerator becomes a valid choice by itself.
        if (edition.value != CLIENT_TYPE::UNKNOWN) editions[edition.name] = edition.value;
    });
    return editions;
}

std::map<std::string, OPEN_MARKET_TYPE> marketsByName() {
    std::map<std::string, OPEN_MARKET_TYPE> markets;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<OPEN_MARKET_TYPE>>([&](auto market) {
        if (market.value != OPEN_MARKET_TYPE::UNKNOWN) markets[market.name] = market.value;
    });
    return markets;
}

std::string checkWebAddress(const std::string& address) {
    // CLI11 takes an empty text as a pass and any other text as the error to show.
    return address.starts_with("http://") || address.starts_with("https://") ? ""
                                                                             : "must begin with http:// or https://";
}

}  // namespace

AppOptions AppOptions::parse(int argc, char** argv, const std::string& description) {
    const auto editions = editionsByName();
    const auto markets = marketsByName();
    const std::map<std::string, LANGUAGE_TYPE> languages{{"ko", LANGUAGE_TYPE::KOREAN}, {"en", LANGUAGE_TYPE::ENGLISH}};

    AppOptions options;
    std::string edition;
    std::string market;
    std::string language;
    CLI::App arguments(description);
    arguments.add_option("--web-server", options.webServer, "The first web server")->check(checkWebAddress);
    // transform rewrites the typed text to the enum's own spelling, so the case-sensitive lookup
    // with at below finds it.
    arguments.add_option("--edition", edition, "The edition to run")
        ->transform(CLI::IsMember(editions, CLI::ignore_case));
    arguments.add_option("--market", market, "The store that the game pays through, as a build for it does")
        ->transform(CLI::IsMember(markets, CLI::ignore_case));
    // A check leaves the text as typed and minds its case: en is accepted, EN is not.
    arguments.add_option("--language", language, "The language to show")->check(CLI::IsMember(languages));
    arguments.add_option("--data-dir", options.dataFolder, "Where settings and the login are kept");
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::Success& help) {
        std::exit(arguments.exit(help));
    }

    if (!edition.empty()) options.edition = editions.at(edition);
    if (!market.empty()) options.market = markets.at(market);
    if (!language.empty()) options.language = languages.at(language);
    return options;
}

AppSettings AppOptions::settings() const {
    AppSettings settings = AppSettings::loadBuiltIn();
    // Trailing slashes go: in a text ending with host//, the last other character is the t, and
    // the cut falls right after it.
    if (!webServer.empty()) settings.webServer = webServer.substr(0, webServer.find_last_not_of('/') + 1);
    settings.edition = edition.value_or(settings.edition);
    settings.market = market.value_or(settings.market);
    return settings;
}

}  // namespace zelk
