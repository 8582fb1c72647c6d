// Writes JSON in the exact form of the save files: no blanks, ASCII only, doubles to 15 digits.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace wuguan {

class JsonWriter {
 public:
  void Null();
  void Bool(bool value);
  void Int(int value);
  // Throws std::domain_error for an infinity or a NaN, which could not be read back.
  void Double(double value);
  void Text(std::string_view utf8);

  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void BeginObject() { Open('{'); }
  void Key(std::string_view name);
  void EndObject() { Close('}'); }

  // Room for a JSON of about this length, such as the one that it replaces.
  void Reserve(std::size_t bytes) { json_.reserve(bytes); }
  std::string Take() { return std::move(json_); }
  // Whether reading the JSON back gives every value as it was given: false once a double needed more than
  // 15 digits or a text was not well-formed UTF-8.
  bool ReadsBackExactly() const { return exact_; }
  // For a form whose reading may not give back what it wrote.
  void NoteInexact() { exact_ = false; }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeginValue();
  void Escape(char32_t character);

  std::string json_;
  bool commaDue_ = false;
  bool exact_ = true;
};

}  // namespace wuguan
