/*
 * Maps each engine return code to the spelling of its enumerator for diagnostics, and any other
 * integer to one fixed placeholder name.
 */
#include "engine/MP_Engine.h"

const char* MP_ErrorName(int code)
{
    switch (code)
    {
    case MP_SUCCESS: return "MP_SUCCESS";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    case MP_DEVICEFAILED: return "MP_DEVICEFAILED";
    case MP_NORESOLUTION: return "MP_NORESOLUTION";
    case MP_NOPATH: return "MP_NOPATH";
    case MP_NOTAVAILABLE: return "MP_NOTAVAILABLE";
    case MP_UNKNOWNKERNEL: return "MP_UNKNOWNKERNEL";
    // Any value not listed above lands here, for example -3.
    default: return "___UNKNOWN___";
    }
}
