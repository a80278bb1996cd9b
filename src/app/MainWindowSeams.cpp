/*
 * One function-local static table, created empty on first use and shared by every caller.
 */
#include "app/MainWindowSeams.h"

SFileCommandHooks& FileCommandHooks()
{
    static SFileCommandHooks hooks;
    return hooks;
}
