#pragma once
// The activity tests that kernels share: each answers true when the
// kernel's controls stand at their neutral positions, so that the kernel leaves the
// image unchanged and is not run. p[k] below is entry 0 of row k of the parameter
// block (the k-th slider, 0..1); ε is 0.001, "about one half" 0.499..0.501. A
// comparison with a NaN control fails, so a NaN keeps a kernel active.

struct MP_Params;

bool MP_neutralP0P2(const MP_Params& p);          // p[0] <= ε, p[2] <= ε
bool MP_neutralP0P3(const MP_Params& p);          // p[0] <= ε, p[3] <= ε
bool MP_neutralP0P1(const MP_Params& p);          // p[0] <= ε, p[1] <= ε
bool MP_neutralP1P2(const MP_Params& p);          // p[1] <= ε, p[2] <= ε
bool MP_neutralP1P3(const MP_Params& p);          // p[1] <= ε, p[3] <= ε
bool MP_neutralP1P4(const MP_Params& p);          // p[1] <= ε, p[4] <= ε
bool MP_neutralLightShadow(const MP_Params& p);   // p[0] >= 0.999, p[1] <= ε, p[2], p[3] ~ 1/2, p[4] <= ε
bool MP_neutralManualBwPoint(const MP_Params& p); // p[0] <= ε, p[1] >= 0.999, p[2] <= ε
bool MP_neutralColorBalance(const MP_Params& p);  // p[0..2] ~ 1/2, p[3] <= ε
bool MP_neutralColorMix(const MP_Params& p);      // p[0] <= 0 (not ε), p[2] <= ε
bool MP_neutralPalette(const MP_Params& p);       // p[0..7] ~ 1/2, p[8] <= ε
bool MP_neutralHueSatLum(const MP_Params& p);     // p[0..2] ~ 1/2, p[4] <= ε (p[3] not looked at)
bool MP_neutralHueShift(const MP_Params& p);      // p[0..5] ~ 1/2, p[6] <= ε
bool MP_neutralColorLightShadow(const MP_Params& p); // p[0..1] ~ 1/2, p[2] <= ε
bool MP_neutralWhitebalance(const MP_Params& p);     // p[0][2..4] pairwise within ε, p[1] <= ε
bool MP_neutralRadialBlur(const MP_Params& p);       // p[0] <= ε, p[1] ~ 1/2, p[2] <= ε
bool MP_neutralColorTemperature(const MP_Params& p); // |p[0] - 0.35385185| <= ε, p[2] <= ε
bool MP_neutralGradation(const MP_Params& p);        // row 0's six knots on the diagonal, p[1] <= ε
bool MP_neutralBWcorrection(const MP_Params& p);     // p[0..7] within 0.4999..0.5001, p[8] <= ε
bool MP_neutralSoftContrast(const MP_Params& p);     // |p[1] - 0.5| <= ε, p[3] <= ε
bool MP_neutralSoftRGBContrast(const MP_Params& p);  // |p[1]| <= ε, p[3] <= ε
bool MP_neutralLocalContrast(const MP_Params& p);    // |p[1] - 0.25| <= ε, p[3] <= ε
