#pragma once

#include "engine/curl/curl_http_transport.h"
#include "engine/curl/curl_library.h"

#include <gtest/gtest.h>

// libcurl set up once for the whole test program, as the game does at its start.
class CurlEnvironment : public ::testing::Environment {
  public:
    static const engine::CurlLibrary& Library() {
        static const engine::CurlLibrary library;
        return library;
    }
    void SetUp() override { ASSERT_TRUE(Library().Ready()); }
};
