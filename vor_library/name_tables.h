// The run's result codes and the texts that the result listing and the summary print.
#pragma once

#include <string_view>

namespace orvest {

enum ResultCode : int {
  RESULT_STOPPED = -1,
  RESULT_DONE = 0,
  RESULT_FILE_ERROR = 1,
  RESULT_FORMAT_ERROR = 2,
  RESULT_INVALID_DATA = 3,
  RESULT_NO_MEMORY = 4,
  RESULT_RUNTIME_ERROR = 5,
  // Not a run result: a table index outside the table (the setters' own failure).
  RESULT_INDEX_OUT_OF_RANGE = 5
};

// The text of a result code 0-5; empty for any other value.
std::string_view result_message(int code);

// "Conventional VOR", "Doppler VOR", "Mountain-Top VOR" for types 1-3.
std::string_view vor_type_name(int vor_type);

// The ground types 0-7, "Not Considered" to "Sea Water".
std::string_view ground_name(int ground_type);

// The scatterer materials 0-10, "Steel" to "Soil" (the input numbers them from 1).
std::string_view material_name(int material_index);

} // namespace orvest
