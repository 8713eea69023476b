#pragma once

#include <string>
#include <vector>

#include "motion/vector3.h"

// Stands in for the windows, and keeps what the model has told them.
struct FakeHost {
    struct Bone {
        Vector3 start, end;
    };

    bool cycling = true;
    int stops = 0;
    std::string frameStatus;
    std::vector<std::string> errors;

    // In world coordinates.
    std::vector<Bone> bones;
    std::vector<Vector3> joints;
};

extern FakeHost g_host;
