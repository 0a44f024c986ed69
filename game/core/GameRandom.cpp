#include "game/core/GameRandom.h"

void GameRandom::Seed(std::uint64_t seed) { run = RunState{seed, std::mt19937_64{seed}}; }

std::uint64_t GameRandom::FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

int GameRandom::Range(int min, int max) { return std::uniform_int_distribution<int>(min, max)(run.generator); }

float GameRandom::Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(run.generator); }

std::size_t GameRandom::Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(run.generator);
}
