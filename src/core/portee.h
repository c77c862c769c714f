// A variable's value for as long as a scope lives, put back at its end, an
// error's included.
#pragma once
#include <utility>

template <class T>
class Pendant {
public:
    // Holds `valeur` meanwhile.
    Pendant(T& variable, T valeur) : m_variable(variable), m_avant(std::exchange(variable, std::move(valeur))) {}
    // Changed meanwhile or not, gets back what it holds now.
    explicit Pendant(T& variable) : m_variable(variable), m_avant(variable) {}
    ~Pendant() { m_variable = std::move(m_avant); }
    Pendant(const Pendant&) = delete;
    Pendant& operator=(const Pendant&) = delete;

private:
    T& m_variable;
    T m_avant;
};
