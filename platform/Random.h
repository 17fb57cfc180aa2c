#pragma once
// The program's one source of randomness: uniform doubles in [0, 1). Each new
// set of material (a deck, a digit matrix, a set of problems) reseeds it from
// the clock first. Tests install a seeded or scripted source instead.

#include <QList>
#include <cstdint>
#include <random>

namespace tav {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1).
    virtual double next() = 0;
    // Called before each new set of material is drawn.
    virtual void reseedForNewMaterial() {}
};

// The program's own generator, reseeded from the clock for each new material.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    double next() override;
    void reseedForNewMaterial() override;

private:
    std::mt19937_64 m_engine;
};

// Repeatable sequence from a fixed seed; reseeding does not change it.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    double next() override;

private:
    std::mt19937_64 m_engine;
};

// Returns the given values in order, starting again after the last.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values) : m_values(std::move(values)) {}
    double next() override;

private:
    QList<double> m_values;
    qsizetype m_pos = 0;
};

namespace rnd {
double next();
// A whole number in [0, n): Int(next * n).
int below(int n);
void reseedForNewMaterial();
// Replaces the source (the caller keeps ownership); nullptr restores the default.
void setSource(RandomSource *source);
RandomSource *source();
} // namespace rnd

} // namespace tav
