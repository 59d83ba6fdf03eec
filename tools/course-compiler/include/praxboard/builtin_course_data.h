// The built-in course data compiled into the program: the combined block of the encoded course
// library and the 64-byte key it was combined with (see sorvik-common/course_data.h for turning
// them back into a library). Both are constant for the life of the process.
//
//   auto plain = sorvik::deobfuscate_course_data(praxboard_course_data(),
//                                                       praxboard_course_data_key());
#pragma once

#include <cstdint>
#include <span>

std::span<const std::uint8_t> praxboard_course_data();
std::span<const std::uint8_t> praxboard_course_data_key();
