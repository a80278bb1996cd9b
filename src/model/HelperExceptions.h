#pragma once
// The program's own exceptions. They carry no data: the class says what went wrong.

#include <exception>

namespace Helper
{

class CExceptionIOFailure : public std::exception
{
public:
    const char* what() const noexcept override { return "Failure during IO process detected"; }
};

class CExceptionInvalidImageMetric : public std::exception
{
public:
    const char* what() const noexcept override { return "Invalid image metric detected"; }
};

class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override { return "Invalid parameter detected"; }
};

} // namespace Helper
