#pragma once
// The fusion operator an exposure series is fused with: the weight kernel's name and its
// parameter array (11 rows of 256 floats, laid out like the field p of the parameter
// block; element 0 of row k holds the relative value of parameter k).
//
// The fusion dock publishes its current operator here on the GUI thread whenever it
// changes; the series and the batch threads read copies from any thread.

#include <QString>

inline constexpr int kFusionParameterRows = 11;
inline constexpr int kFusionParameterColumns = 256;
using FusionParameterArray = float[kFusionParameterRows][kFusionParameterColumns];

// Replaces the published operator. An empty kernel name means none (parameters all 0).
void PublishFusionOperator(const QString& kernel, const FusionParameterArray& parameters);
// The published operator as one record: its name and the parameters published with it,
// copied together, so that a change published meanwhile never pairs one operator's kernel
// with another's parameters.
struct SPublishedFusionOperator
{
    QString kernel;
    FusionParameterArray parameters = {};
};
SPublishedFusionOperator PublishedFusionOperator();
// The published kernel name, empty when none is published.
QString PublishedFusionKernel();
// Copies the published parameter array (zeros when none is published).
void PublishedFusionParameters(FusionParameterArray& parameters);
// The fusion dock's compression value (relative 0..1, 0.5 the neutral middle): the
// series fusion, the image writer and the series export shape their weights by it
// (CFusionDynamics). Published by the dock whenever its slider changes.
void PublishFusionCompression(float value);
float PublishedFusionCompression();
// True when the name is a fusion weight kernel the engine runs by name.
bool IsFusionWeightKernel(const QString& kernel);
