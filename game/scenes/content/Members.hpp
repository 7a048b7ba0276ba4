#pragma once
// The big types of a place's content and form declare their special members with this and make
// them once, out of line (RIL_DEFAULT_MEMBERS). Left implicit, every unit that holds one builds
// and optimises them all again: a content's destructor alone runs through every table. Copies
// stay inline, made only in the few units that take one.
#define RIL_OUT_OF_LINE_MEMBERS(T)     \
    T();                               \
    T(const T&) = default;             \
    T(T&&) noexcept;                   \
    T& operator=(const T&) = default;  \
    T& operator=(T&&) noexcept;        \
    ~T()

#define RIL_DEFAULT_MEMBERS(T)               \
    T::T() = default;                        \
    T::T(T&&) noexcept = default;            \
    T& T::operator=(T&&) noexcept = default; \
    T::~T() = default;
