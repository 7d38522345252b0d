#pragma once
// A call that must end the program through fallo_fatal: what it wrote on standard error. The
// test fails when the call goes on or ends it with a status other than 1.
#include <gtest/gtest.h>
#include <string>
#include "platform/salida.h"

template <class F>
std::string error_del_fallo_fatal(F&& llamada, const char* que_siguio) {
    testing::internal::CaptureStderr();
    try {
        llamada();
        ADD_FAILURE() << que_siguio;
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.status, 1);
    }
    return testing::internal::GetCapturedStderr();
}
