#include <iostream>

#include <CLI/CLI.hpp>

#include "balance/survey.h"
#include "engine/runtime.h"

int main(int argc, char** argv) try {
    CLI::App app("Prints how often a greedy player wins each level.");
    int seeds = 100;
    app.add_option("--seeds", seeds, "Games per level")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const engine::Runtime runtime;
    std::cout << balance::Report(balance::Survey(seeds), seeds);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
