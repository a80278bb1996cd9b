#pragma once
// How many texture slots (MP_State.h) carry a tag other than 0, and how many hold a block;
// kept up to date with every change of a slot, so asking costs nothing.

int MP_UI_GetTaggedTextureCount();
int MP_UI_GetFilledTextureCount();
