#pragma once
// The polygon mesh of the low-polygon picture: an edge-strength plane from the luminance, a grid
// of corner points each moved to the strongest edge near its jittered grid position, two
// triangles per grid cell and the polygon index of every pixel.

#include <cstdint>
#include <vector>

struct MP_Params;

// Capacities of the mesh: corner points and triangles (a grid of up to 200 x 200 cells needs
// 40,401 and 80,000).
inline constexpr int MP_POLYGON_MAX_VERTICES = 44000;
inline constexpr int MP_POLYGON_MAX_TRIANGLES = 88000;

struct SPolygonizeSettings
{
    int radius = 1;   // edge radius in pixels
    int cells = 5;    // grid cells along the longer side, 5..200
    int columns = 0;  // cells across
    int rows = 0;     // cells down
    bool quads = false; // the two triangles of a cell form one polygon
    // Images a grid cannot cover (a side of one pixel, or no cell in one direction) are copied.
    bool meshable() const { return columns > 0 && rows > 0; }
};
SPolygonizeSettings MP_polygonizeSettings(int width, int height, const MP_Params* params);

// The mesh of an image as the driver builds it (corner points as fractions of width - 1 and
// height - 1, three corner indices per triangle, and the polygon index of every pixel).
struct SPolygonizeMesh
{
    SPolygonizeSettings settings;
    std::vector<float> vx, vy;
    std::vector<int> triangles;
    std::vector<int> index;
    int largest = -1; // largest polygon index
};
// False for an image without a mesh (see meshable()). The block needs its kernel shape for the
// edge radius (lx), as the kernel runner prepares it.
bool MP_polygonizeMesh(int width, int height, const std::uint16_t* image, MP_Params* params, SPolygonizeMesh& mesh);
