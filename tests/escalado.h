#pragma once
// How far a smoothly scaled pixel may lie from the exact bilinear value of its neighbours, per
// channel: the scaler's rows weigh each pair out of 127/128 (a flat area comes out up to 2 darker)
// and cut the column weight to 7 bits.
#include <gtest/gtest.h>
#include <cstdlib>
#include "platform/color.h"

inline constexpr int kTolEscala = 4;

inline ::testing::AssertionResult casi(Color got, Color want, int tol = kTolEscala) {
    const int d[4] = {got.r - want.r, got.g - want.g, got.b - want.b, got.a - want.a};
    for (int v : d)
        if (std::abs(v) > tol)
            return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                                 << ", " << int(got.a) << ") for (" << int(want.r) << ", "
                                                 << int(want.g) << ", " << int(want.b) << ", " << int(want.a) << ")";
    return ::testing::AssertionSuccess();
}
