// The non-local-means filters against a plain form that takes the same single-precision
// steps in the same order, one pixel at a time: the filter's tiles, shared weights, tables
// and vector paths must give that result bit for bit, whatever the tile borders, the image
// size, the thread count and the instruction set.

#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseNLM.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "engine/test_denoise_nlm_support.h"
#include "engine/test_state_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using NlmExactImage = std::vector<uint16_t>;

struct SNlmExactKernel
{
    const char* name;
    bool chroma;
    int shift; // HD iter keeps its rows one further down
    MP_NLMQuality quality;
};

const SNlmExactKernel kNlmExactLumHD{MP_Kernel::DeNoiseLumHD, false, 0, MP_NLMQuality::HD};
const SNlmExactKernel kNlmExactLumIterHD{MP_Kernel::DeNoiseLumIterHD, false, 1, MP_NLMQuality::Iter};
const SNlmExactKernel kNlmExactLumU2HD{MP_Kernel::DeNoiseLumU2HD, false, 0, MP_NLMQuality::U2HD};
const SNlmExactKernel kNlmExactHD{MP_Kernel::DeNoiseHD, true, 0, MP_NLMQuality::HD};
const SNlmExactKernel kNlmExactUHD{MP_Kernel::DeNoiseUHD, true, 0, MP_NLMQuality::UHD};

// Noisy picture with edges: a ramp, blocks and Gaussian noise of 4 %.
NlmExactImage nlmExactPicture(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 0.04 * 65535.0);
    NlmExactImage img(static_cast<std::size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const double base[3] = {0.2 + 0.5 * x / std::max(W, 1), 0.3 + 0.4 * y / std::max(H, 1),
                                    ((x / 9 + y / 7) % 2) != 0 ? 0.75 : 0.25};
            for (int c = 0; c < 3; ++c)
                img[(static_cast<std::size_t>(y) * W + x) * 3 + c] =
                    static_cast<uint16_t>(std::clamp(base[c] * 65535.0 + noise(rng), 0.0, 65535.0));
        }
    return img;
}

// Controls as the pipeline fills them: a rising "Maskierung" curve, so that the final mix
// takes every pixel's own weight, normal layer at full opacity.
MP_Params nlmExactBlock(const SNlmExactKernel& k, float strength, float quality)
{
    return MP_TestNLMBlock(k.shift, strength, quality, 0.5f, 0.1f);
}

// The filter one pixel at a time. A pixel whose patch lies inside the image takes its
// own weight, then for each offset o of one half of the diamond window (rows 0..L, left
// to right, the pixel's own row from +1) candidate p + o and then p - o, where their patch
// lies inside the image; the distance adds the squared differences of the patch in the
// filter's grouping with the scaled patch weights, the centre's product first and each
// distance's sum in a fused multiply-add, and each candidate's colour goes into its sum
// in a fused multiply-add. Any other pixel sums its clipped patch tap by tap and its
// window in row order. Without `fused`, the filter's former arithmetic: the distance's
// terms and the candidates' colours as products added one by one, left to right.
NlmExactImage nlmExactPlainForm(const NlmExactImage& src, int W, int H, const SNlmExactKernel& k,
                                const MP_NLMJob& job, const MP_Params& P, bool fused = true)
{
    auto mulAdd = [fused](float a, float b, float c) { return fused ? std::fma(a, b, c) : c + a * b; };
    const int K = job.K;
    const int L = job.L;
    const std::size_t n = static_cast<std::size_t>(W) * H;
    std::vector<float> plane[4];
    for (auto& p : plane)
        p.resize(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        for (int c = 0; c < 3; ++c)
            plane[c][i] = static_cast<float>(src[i * 3 + c]) * MP_INV_65535;
        plane[3][i] = P.lumr * plane[0][i] + P.lumg * plane[1][i] + P.lumb * plane[2][i];
    }
    auto at = [&](int c, int x, int y) { return plane[c][static_cast<std::size_t>(y) * W + x]; };
    auto inside = [&](int x, int y) { return x >= K && x < W - K && y >= K && y < H - K; };
    const float* table = job.weightTable;
    auto lookUp = [&](float scaled)
    { return table[static_cast<int>(scaled < 65535.0f ? scaled : 65535.0f)]; };
    // Weight of candidate q + o for pixel q, compared on plane c.
    auto weight = [&](int c, int qx, int qy, int ox, int oy)
    {
        auto d = [&](int dx, int dy)
        {
            const float t = at(c, qx + dx + ox, qy + dy + oy) - at(c, qx + dx, qy + dy);
            return t * t;
        };
        const float* w = job.scaledPatchWeight;
        float D = mulAdd(w[1], (d(-1, 0) + d(1, 0)) + (d(0, -1) + d(0, 1)), w[0] * d(0, 0));
        if (K == 2)
        {
            D = mulAdd(w[2], (d(-1, -1) + d(1, -1)) + (d(-1, 1) + d(1, 1)), D);
            D = mulAdd(w[4], (d(-2, 0) + d(2, 0)) + (d(0, -2) + d(0, 2)), D);
        }
        return lookUp(D);
    };

    NlmExactImage out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            float sumW[3] = {};
            float sumC[3] = {};
            if ((K == 1 || K == 2) && inside(x, y))
            {
                for (int c = 0; c < 3; ++c)
                {
                    sumW[c] = table[0];
                    sumC[c] = table[0] * at(c, x, y);
                }
                for (int oy = 0; oy <= L; ++oy)
                    for (int ox = oy == 0 ? 1 : -(L - oy); ox <= L - oy; ++ox)
                    {
                        const bool plus = inside(x + ox, y + oy);
                        const bool minus = inside(x - ox, y - oy);
                        // The luminance filters weigh all three channels on the luminance.
                        float w = 0.0f, v = 0.0f;
                        for (int c = 0; c < 3; ++c)
                        {
                            if (k.chroma || c == 0)
                            {
                                const int dc = k.chroma ? c : 3;
                                w = plus ? weight(dc, x, y, ox, oy) : 0.0f;
                                v = minus ? weight(dc, x - ox, y - oy, ox, oy) : 0.0f;
                            }
                            const float R = plus ? at(c, x + ox, y + oy) : 0.0f;
                            const float S = minus ? at(c, x - ox, y - oy) : 0.0f;
                            if (plus && minus)
                            {
                                sumW[c] = (sumW[c] + w) + v;
                                sumC[c] = mulAdd(v, S, mulAdd(w, R, sumC[c]));
                            }
                            else if (plus)
                            {
                                sumW[c] += w;
                                sumC[c] = mulAdd(w, R, sumC[c]);
                            }
                            else if (minus)
                            {
                                sumW[c] += v;
                                sumC[c] = mulAdd(v, S, sumC[c]);
                            }
                        }
                    }
            }
            else
            {
                const int kx0 = std::max(-K, -x), kx1 = std::min(K, W - 1 - x);
                const int ky0 = std::max(-K, -y), ky1 = std::min(K, H - 1 - y);
                std::vector<int> tapX, tapY;
                std::vector<float> tapW;
                float tapSum = 0.0f;
                for (int dy = ky0; dy <= ky1; ++dy)
                    for (int dx = std::max(kx0, -(K - std::abs(dy))); dx <= std::min(kx1, K - std::abs(dy));
                         ++dx)
                    {
                        tapX.push_back(dx);
                        tapY.push_back(dy);
                        tapW.push_back(job.patchWeight[dx * dx + dy * dy]);
                        tapSum += tapW.back();
                    }
                for (int cy = std::max(-ky0, y - L); cy <= std::min(H - 1 - ky1, y + L); ++cy)
                {
                    const int line = L - std::abs(cy - y);
                    for (int cx = std::max(-kx0, x - line); cx <= std::min(W - 1 - kx1, x + line); ++cx)
                    {
                        float dist[3] = {};
                        for (std::size_t t = 0; t < tapW.size(); ++t)
                            for (int c = 0; c < (k.chroma ? 3 : 1); ++c)
                            {
                                const int dc = k.chroma ? c : 3;
                                const float d =
                                    at(dc, cx + tapX[t], cy + tapY[t]) - at(dc, x + tapX[t], y + tapY[t]);
                                dist[c] += tapW[t] * (d * d);
                            }
                        for (int c = 0; c < 3; ++c)
                        {
                            const float w = lookUp(65535.0f * (dist[k.chroma ? c : 0] / tapSum));
                            sumW[c] += w;
                            sumC[c] += w * at(c, cx, cy);
                        }
                    }
                }
            }
            const float lum0 =
                k.chroma ? P.lumr * at(0, x, y) + P.lumg * at(1, x, y) + P.lumb * at(2, x, y) : at(3, x, y);
            const float v = job.maskingTable[MP_lutIndex(lum0)];
            for (int c = 0; c < 3; ++c)
            {
                const float mean = sumC[c] / sumW[k.chroma ? c : 0];
                const float res = v * mean + (1.0f - v) * at(c, x, y);
                out[(static_cast<std::size_t>(y) * W + x) * 3 + c] =
                    static_cast<uint16_t>(static_cast<int>(res * 65535.0f));
            }
        }
    return out;
}

struct SNlmExactCase
{
    SNlmExactKernel kernel;
    float quality;
    int W, H;
};

// The kernels registered and the luminance weights set; every path's switches back at their
// start at the end.
template <class Param> class NlmPathsTest : public ::testing::TestWithParam<Param>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        MP_UI_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
    }
    void TearDown() override
    {
        MP_setNLMVectorLanes(16);
        MP_setNLMLibraryExponential(false);
        MP_setNLMFifthDegreeExponential(false);
        MP_setNLMCubicExponential(false);
    }

    MP_TestRestore<float> m_lumR{MP_luminance_weights[0]};
    MP_TestRestore<float> m_lumG{MP_luminance_weights[1]};
    MP_TestRestore<float> m_lumB{MP_luminance_weights[2]};
};

class DeNoiseNLMExactTest : public NlmPathsTest<SNlmExactCase>
{
protected:
    MP_TestRestore<int> m_threads{MP_thread_count, 1};
};

TEST_P(DeNoiseNLMExactTest, EveryPathGivesThePlainFormBitForBit)
{
    const SNlmExactCase& c = GetParam();
    const SNlmExactKernel& k = c.kernel;
    const NlmExactImage src = nlmExactPicture(c.W, c.H, static_cast<unsigned>(c.W * 131 + c.H));
    MP_Params P = nlmExactBlock(k, 0.45f, c.quality);

    // The paths: the widest lanes (sixteen where the processor has AVX-512, computing the
    // weights; with the library's exponential, gathering them from the table), eight lanes
    // (computing the weights too, but with the library's exponential) and portable code; the
    // vector lanes also with the polynomials of degree 5 and 3 that the weights took before their
    // interpolation in the float bits, which they compute as its table holds it.
    struct SPath
    {
        int lanes;
        bool library;
        const char* name;
        bool fifthDegree = false;
        bool cubic = false;
    };
    // The plain form reads the patch sizes, the patch weights, the two tables and the
    // luminance weights of the job; paths whose job holds the same ones (every path but the
    // library exponential's, whose weight table is its own) share its picture.
    struct SPlainInputs
    {
        int K = 0, L = 0;
        std::vector<float> patch, scaledPatch, weights, masking, luminance;
        bool operator==(const SPlainInputs&) const = default;
    };
    const auto plainInputs = [](const MP_NLMJob& job, const MP_Params& completed)
    {
        SPlainInputs in;
        in.K = job.K;
        in.L = job.L;
        in.patch.assign(std::begin(job.patchWeight), std::end(job.patchWeight));
        in.scaledPatch.assign(std::begin(job.scaledPatchWeight), std::end(job.scaledPatchWeight));
        in.weights.assign(job.weightTable, job.weightTable + MP_NLM_TABLE_SIZE);
        in.masking.assign(job.maskingTable, job.maskingTable + MP_NLM_TABLE_SIZE);
        in.luminance = {completed.lumr, completed.lumg, completed.lumb};
        return in;
    };
    std::vector<std::pair<SPlainInputs, NlmExactImage>> plainForms;
    plainForms.reserve(9);
    for (const SPath path : {SPath{16, false, " widest"}, SPath{16, true, " widest, library exponential"},
                             SPath{8, false, " eight lanes"}, SPath{8, true, " eight lanes, library exponential"},
                             SPath{0, false, " portable"}, SPath{16, false, " widest, degree 5", true},
                             SPath{8, false, " eight lanes, degree 5", true},
                             SPath{16, false, " widest, degree 3", false, true},
                             SPath{8, false, " eight lanes, degree 3", false, true}})
    {
        MP_setNLMLibraryExponential(path.library);
        MP_setNLMFifthDegreeExponential(path.fifthDegree);
        MP_setNLMCubicExponential(path.cubic);
        // The job record and tables exactly as a run makes them.
        MP_Params completed = P;
        MP_NLMJob job;
        MP_NLMTables tables;
        MP_TestNLMJob(k.name, k.chroma, k.quality, c.W, c.H, src.data(), &completed, &job, &tables);
        SPlainInputs inputs = plainInputs(job, completed);
        const auto made = std::find_if(plainForms.begin(), plainForms.end(),
                                       [&](const auto& form) { return form.first == inputs; });
        const NlmExactImage& expected =
            made != plainForms.end()
                ? made->second
                : plainForms
                      .emplace_back(std::move(inputs), nlmExactPlainForm(src, c.W, c.H, k, job, completed))
                      .second;
        if (c.W * c.H > 100)
        {
            ASSERT_NE(expected, src) << "the case must filter something";
        }
        if (path.library && path.lanes == 16)
        {
            // The fused sums move the pictures of the former arithmetic by rounding only.
            const NlmExactImage former = nlmExactPlainForm(src, c.W, c.H, k, job, completed, false);
            double squares = 0.0;
            for (std::size_t i = 0; i < src.size(); ++i)
                squares += std::pow((double(former[i]) - double(expected[i])) / 65535.0, 2);
            const double db = squares > 0.0 ? 10.0 * std::log10(double(src.size()) / squares) : 999.0;
            EXPECT_GE(db, 45.0) << k.name << " " << c.W << "x" << c.H << ": fused sums against the former";
        }
        MP_setNLMVectorLanes(path.lanes);
        for (const int threads : {1, 3, 8})
        {
            MP_thread_count = threads;
            const std::string what = std::string(k.name) + " K=" + std::to_string(job.K) +
                                     " L=" + std::to_string(job.L) + " " + std::to_string(c.W) + "x" +
                                     std::to_string(c.H) + " threads=" + std::to_string(threads) + path.name;
            NlmExactImage separate(src.size(), 0);
            MP_Params Q = P;
            ASSERT_EQ(MP_TestRunKernel(k.name, c.W, c.H, src.data(), separate.data(), &Q), MP_SUCCESS)
                << what;
            EXPECT_EQ(separate, expected) << what;
            if (threads != 3) continue;
            NlmExactImage inPlace = src;
            Q = P;
            ASSERT_EQ(MP_TestRunKernel(k.name, c.W, c.H, inPlace.data(), inPlace.data(), &Q), MP_SUCCESS)
                << what;
            EXPECT_EQ(inPlace, expected) << what << " in place";
        }
    }
}

// Sizes: a single pixel and thin strips (no pixel with a whole patch), widths that are no
// multiple of the vector width, images wider than one tile (256 columns) and taller than
// one (64 rows; the chroma filter's slices are 16 rows a thread, so its case of 150 rows
// has tiles above one another at 8 threads), search windows wider than the image. Rows of whole patches
// narrower than eight pixels, exactly eight, and eight and a few more (the last eight overlapping), and
// rows of sixteen and more, with eight and fewer left over (UHD at 90 columns, U2HD at 45); search
// windows with more offsets than the filter weighs at once (U2HD at L = 4, HD iter at L = 5, the chroma
// filters), so that the sums of a pixel pass from one group of offsets to the next.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DeNoiseNLMExactTest,
    ::testing::Values(
        SNlmExactCase{kNlmExactLumHD, 0.223f, 1, 1}, SNlmExactCase{kNlmExactLumHD, 0.223f, 4, 19},
        SNlmExactCase{kNlmExactLumHD, 0.223f, 37, 29}, SNlmExactCase{kNlmExactLumHD, 0.223f, 263, 71},
        SNlmExactCase{kNlmExactLumHD, 0.0f, 45, 40}, SNlmExactCase{kNlmExactLumHD, 1.0f, 70, 45},
        SNlmExactCase{kNlmExactLumIterHD, 0.5f, 51, 36}, SNlmExactCase{kNlmExactLumU2HD, 1.0f, 23, 21},
        SNlmExactCase{kNlmExactHD, 0.223f, 1, 1}, SNlmExactCase{kNlmExactHD, 0.223f, 261, 40},
        SNlmExactCase{kNlmExactHD, 0.0f, 33, 35}, SNlmExactCase{kNlmExactUHD, 0.0f, 30, 26},
        SNlmExactCase{kNlmExactLumHD, 0.223f, 10, 12}, SNlmExactCase{kNlmExactLumHD, 0.223f, 12, 40},
        SNlmExactCase{kNlmExactLumHD, 0.223f, 21, 33}, SNlmExactCase{kNlmExactLumU2HD, 0.08f, 270, 43},
        SNlmExactCase{kNlmExactHD, 0.223f, 13, 9}, SNlmExactCase{kNlmExactHD, 0.223f, 70, 150},
        SNlmExactCase{kNlmExactUHD, 0.0f, 90, 24}, SNlmExactCase{kNlmExactLumU2HD, 0.08f, 45, 30}));

// ---- Rows of candidate weights ------------------------------------------------------------

// A regrouped sum moves a patch distance by an ulp, and a whole picture only where a distance
// lies that close to a whole number (its table index): the rows of candidate weights are
// compared on their own, with inputs made to put distances on whole numbers and just below them.

// Rows of squared differences: ring[t][c], ring row t and column c (pixel x of weight row k
// reads rows k..k + 2K, columns x..x + 2K).
using NlmRing = std::vector<std::vector<float>>;

// The plain distance of pixel x of weight row k: the centre's product, then each distance's
// taps summed in pairs, added in a fused multiply-add by distance.
float nlmPlainDistance(const NlmRing& ring, int K, const float* fw, int k, int x)
{
    auto d = [&](int dx, int dy) { return ring[k + K + dy][x + K + dx]; };
    float D = std::fma(fw[1], (d(-1, 0) + d(1, 0)) + (d(0, -1) + d(0, 1)), fw[0] * d(0, 0));
    if (K == 2)
    {
        D = std::fma(fw[2], (d(-1, -1) + d(1, -1)) + (d(-1, 1) + d(1, 1)), D);
        D = std::fma(fw[4], (d(-2, 0) + d(2, 0)) + (d(0, -2) + d(0, 2)), D);
    }
    return D;
}

std::uint32_t nlmBits(float v)
{
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

float nlmFromBits(std::uint32_t b)
{
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

constexpr int kNlmRingRows = 4;   // weight rows at most at once
constexpr int kNlmRingWidth = 40; // pixels of a row at most

// A ring of squared differences around level B (distances near B): random values below
// B / 65535, and at the pixels of a lattice whose tuned values lie in no other lattice pixel's
// patch, the distance put on the whole number B - 2..B + 2 (by the pixel) or just below it: the
// centre set to the largest value whose distance stays below it and, for K = 2, the far tap on
// the right then to the least value whose distance reaches it, which puts the exact sum of the
// last fused multiply-add within a step of its rounding's edge; half the pixels keep the value
// before that (the distance the float below the whole number). A change of a sum or of a
// rounding on the way then moves many of these distances across their whole numbers.
// Counts in `edges` the distances that landed on their whole number or on the float below it.
NlmRing nlmLevelRing(int K, const float* fw, double B, unsigned seed, int* edges)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double v = std::min(1.0, B / 65535.0);
    // The spread below v, so that the centre that completes the distance stays at most 1.
    const double spread = std::min(0.5, 0.9 * (1.0 - v) / std::max(v, 1e-9));
    NlmRing ring(kNlmRingRows + 2 * K, std::vector<float>(kNlmRingWidth + 2 * K));
    for (auto& row : ring)
        for (float& d : row)
            d = static_cast<float>(v * (1.0 - spread * u(rng)));
    for (int k = 0; k < kNlmRingRows; ++k)
        for (int x = 0; x < kNlmRingWidth; ++x)
        {
            // x + k even, or x = 4k mod 9 where the far tap is set too.
            const bool lattice = K == 1 ? (x + k) % 2 == 0 : (x - 4 * k + 36) % 9 == 0;
            if (!lattice) continue;
            const float T = static_cast<float>(std::max(0.0, B - 2.0 + (x + 3 * k) % 5));
            // The least value of `d` in [d, 1] whose distance reaches T (distances grow with
            // each value), or 1; with `below`, the value before it.
            auto reach = [&](float& d, bool below)
            {
                std::uint32_t lo = nlmBits(d), hi = nlmBits(1.0f);
                d = 1.0f;
                if (nlmPlainDistance(ring, K, fw, k, x) < T) return;
                while (lo < hi)
                {
                    const std::uint32_t mid = lo + (hi - lo) / 2;
                    d = nlmFromBits(mid);
                    if (nlmPlainDistance(ring, K, fw, k, x) >= T)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                d = nlmFromBits(below && lo > 0 ? lo - 1 : lo);
            };
            const bool below = (x / 2 + k) % 2 == 1;
            float& centre = ring[k + K][x + K];
            centre = 0.0f;
            if (K == 1)
                reach(centre, below);
            else
            {
                reach(centre, true);
                reach(ring[k + K][x + K + 2], below);
            }
            const float D = nlmPlainDistance(ring, K, fw, k, x);
            if (D == T || (D < T && std::nextafter(D, T) == T)) ++*edges;
        }
    return ring;
}

struct SNlmRowsPath
{
    int lanes;
    const char* name;
};

class DeNoiseNLMWeightRowsTest : public NlmPathsTest<SNlmRowsPath>
{
};

// Every path's rows of candidate weights are the table's entries of the plain distances, bit for
// bit: K = 1 and 2, 1..4 rows at once, rows shorter than eight, of whole vectors and not; every
// form of the weights; filter parameters whose table ends in a run of 0 (distances past the limit,
// where the lanes that compute the weights do not keep them below it) and one whose table does
// not; distances of 0, below 1, at and around the limit, and up to 65535 (all differences 1).
TEST_P(DeNoiseNLMWeightRowsTest, RowsOfWeightsAreTheTableEntriesOfThePlainDistances)
{
    const SNlmRowsPath& path = GetParam();
    if (path.lanes == 16 && !MP_cpuHasAvx512())
        GTEST_SKIP() << "this processor has no AVX-512: the sixteen lanes cannot run here";
    if (path.lanes == 8 && !(MP_cpuHasAvx2() && MP_cpuHasFma()))
        GTEST_SKIP() << "this processor has no AVX2 with FMA: the eight lanes cannot run here";

    struct SForm
    {
        const char* name;
        bool library, fifthDegree, cubic;
    };
    const SForm forms[] = {{"interpolated", false, false, false},
                           {"degree 3", false, false, true},
                           {"degree 5", false, true, false},
                           {"library", true, false, false}};
    const int lengths[] = {5, 8, 13, 16, 29, 40};
    const SNlmExactKernel kernels[] = {kNlmExactLumHD, kNlmExactLumU2HD};
    constexpr int kW = 64, kH = 48;
    const NlmExactImage src(static_cast<std::size_t>(kW) * kH * 3, 0);
    for (const SNlmExactKernel& kernel : kernels)
        for (const float h : {0.01f, 0.3f})
        {
            MP_setNLMVectorLanes(16);
            MP_setNLMLibraryExponential(false);
            MP_setNLMFifthDegreeExponential(false);
            MP_setNLMCubicExponential(false);
            MP_Params P = nlmExactBlock(kernel, 0.45f, kernel.quality == MP_NLMQuality::HD ? 0.0f : 0.08f);
            MP_NLMJob job;
            MP_NLMTables tables;
            MP_TestNLMJob(kernel.name, kernel.chroma, kernel.quality, kW, kH, src.data(), &P, &job, &tables);
            ASSERT_TRUE(tables);
            const int K = job.K;
            ASSERT_EQ(K, kernel.quality == MP_NLMQuality::HD ? 1 : 2) << kernel.name;
            job.h = h;
            tables = MP_takeNLMTables(job, &P, kernel.chroma);
            ASSERT_TRUE(tables);
            const float limit = job.weightLimit;
            // h = 0.01: a table ending in 0 from an index in the middle; h = 0.3: none of 0.
            if (h < 0.1f)
            {
                ASSERT_LT(limit, 20000.0f);
                ASSERT_EQ(job.weightTable[static_cast<int>(limit)], 0.0f);
            }
            else
                ASSERT_NE(job.weightTable[MP_NLM_TABLE_SIZE - 1], 0.0f);
            const float* fw = job.scaledPatchWeight;
            struct SMismatches
            {
                int count = 0;
                int pastTheRow = 0;
                std::string first;
            } mismatches[std::size(forms)];
            // Levels of distance: 0, the first indices, a few across the table, the limit, past it,
            // and the end of the table.
            const double levels[] = {0.0,     2.0,         5.0,
                                     300.0,   4097.0,      21000.0,
                                     limit,   limit + 3.0, std::min(65535.0, limit * 1.5 + 7.0),
                                     65533.0, 65535.0};
            for (std::size_t l = 0; l < std::size(levels); ++l)
            {
                int edges = 0;
                const NlmRing ring = nlmLevelRing(
                    K, fw, levels[l], static_cast<unsigned>(1000 * K + 10 * l) + (h < 0.1f), &edges);
                if (levels[l] > 10.0 && levels[l] < 65000.0)
                {
                    EXPECT_GE(edges, K == 1 ? 60 : 14)
                        << "level " << levels[l]
                        << ": distances must land on whole numbers or just below them";
                }
                float plainD[kNlmRingRows][kNlmRingWidth];
                for (int k = 0; k < kNlmRingRows; ++k)
                    for (int x = 0; x < kNlmRingWidth; ++x)
                        plainD[k][x] = nlmPlainDistance(ring, K, fw, k, x);
                for (std::size_t f = 0; f < std::size(forms); ++f)
                {
                    const SForm& form = forms[f];
                    MP_setNLMVectorLanes(16);
                    MP_setNLMLibraryExponential(form.library);
                    MP_setNLMFifthDegreeExponential(form.fifthDegree);
                    MP_setNLMCubicExponential(form.cubic);
                    MP_NLMJob formJob = job;
                    const MP_NLMTables formTables = MP_takeNLMTables(formJob, &P, kernel.chroma);
                    ASSERT_TRUE(formTables);
                    const float* table = formJob.weightTable;
                    MP_setNLMVectorLanes(path.lanes);
                    for (int rows = 1; rows <= kNlmRingRows; ++rows)
                        for (const int n : lengths)
                            for (int first = 0; first + rows <= kNlmRingRows; first += rows)
                            {
                                const float* r[kNlmRingRows + 4];
                                for (int t = 0; t < rows + 2 * K; ++t)
                                    r[t] = ring[first + t].data();
                                constexpr std::size_t stride = kNlmRingWidth + 3;
                                std::vector<float> w(stride * kNlmRingRows, -1.0f);
                                MP_nlmWeighRows(formJob, r, w.data(), stride, rows, n);
                                for (int k = 0; k < rows; ++k)
                                {
                                    for (int x = 0; x < n; ++x)
                                    {
                                        const float D = plainD[first + k][x];
                                        const float expected =
                                            table[static_cast<int>(D < 65535.0f ? D : 65535.0f)];
                                        const float got = w[k * stride + x];
                                        if (nlmBits(got) == nlmBits(expected) || mismatches[f].count++ > 0)
                                            continue;
                                        std::ostringstream where;
                                        where.precision(17);
                                        where << "level " << levels[l] << ", " << rows << " rows of " << n
                                              << ", row " << first + k << " pixel " << x << ": distance " << D
                                              << ", weight " << got << " against " << expected;
                                        mismatches[f].first = where.str();
                                    }
                                    if (w[k * stride + n] != -1.0f) ++mismatches[f].pastTheRow;
                                }
                            }
                }
            }
            for (std::size_t f = 0; f < std::size(forms); ++f)
            {
                EXPECT_EQ(mismatches[f].count, 0)
                    << path.name << ", " << forms[f].name << ", K=" << K << " h=" << h
                    << ": the first of the weights that differ, at " << mismatches[f].first;
                EXPECT_EQ(mismatches[f].pastTheRow, 0) << path.name << ", " << forms[f].name << ", K=" << K
                                                       << " h=" << h << ": rows written past their end";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Paths, DeNoiseNLMWeightRowsTest,
                         ::testing::Values(SNlmRowsPath{16, "sixteen lanes"}, SNlmRowsPath{8, "eight lanes"},
                                           SNlmRowsPath{0, "portable"}),
                         [](const auto& info) { return std::to_string(info.param.lanes) + "Lanes"; });

} // namespace
