# The fuzzers and what each one needs; shared by the fuzz project and the main build's CTest
# registration.
#   PRAXBOARD_FUZZERS: names; a fuzzer NAME is built from fuzz/NAME.cpp, seeded from
#   fuzz/corpus/NAME/.
get_filename_component(_praxboard_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

set(PRAXBOARD_FUZZERS
  user_preferences_json
  saved_filter_json
  study_session_json
  unit_filter_json
  settings_json
  markdown
  course_data
  route
  page_message
  http_request)
