#pragma once
// The participant registry lives in the model, so that the exposure series can take part
// in projects; project code keeps including it from here.
#include "model/ProjectParticipants.h"
