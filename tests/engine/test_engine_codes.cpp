/*
 * Checks that MP_ErrorName returns each engine result code's own identifier as text, and returns
 * the fallback text ___UNKNOWN___ for values outside the set, here -3 and 42.
 */
#include "engine/MP_Engine.h"

#include <gtest/gtest.h>

#include <string>

TEST(EngineCodes, NamesEveryCodeAndUnknownValues)
{
    const struct
    {
        int code;
        const char* name;
    } cases[] = {
        {MP_SUCCESS, "MP_SUCCESS"},           {MP_OUTOFMEMORY, "MP_OUTOFMEMORY"},
        {MP_ZEROPOINTER, "MP_ZEROPOINTER"},   {MP_NORESOLUTION, "MP_NORESOLUTION"},
        {MP_NOPATH, "MP_NOPATH"},             {MP_NOTAVAILABLE, "MP_NOTAVAILABLE"},
        {MP_UNKNOWNKERNEL, "MP_UNKNOWNKERNEL"}, {MP_DEVICEFAILED, "MP_DEVICEFAILED"},
        {-3, "___UNKNOWN___"},                {42, "___UNKNOWN___"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(MP_ErrorName(c.code)), c.name) << c.code;
}
