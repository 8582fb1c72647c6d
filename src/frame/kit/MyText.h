#pragma once

#include "engine/ui/Label.h"
#include "frame/kit/UITextManager.h"

namespace wuguan {

// A label that knows its row of the text table, which its template names as `row`. Without one it shows
// its first argument. A label keeps its text when the language changes, until it is set or made again.
class MyText : public Label {
 public:
  using Label::Label;

  // Shows the row's text at once if it has one variant and no placeholder; the code sets any other.
  void Fill() const;

  // Variant `number`, formatted. A number past the last variant becomes the argument of the first.
  void Text(const TextArguments& arguments, int number) const;
  void Text(std::string_view content, int number) const { Text(MakeTextArguments(content), number); }
  void Text(int number) const { Text(TextArguments(1), number); }
  // The first variant with these texts and whole numbers: Text_Progress.Format(done, target).
  template <class... Values>
  void Format(const Values&... values) const {
    Text(MakeTextArguments(values...), 0);
  }
};

}  // namespace wuguan
