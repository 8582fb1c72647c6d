#pragma once

// The two short scenes of a correspondence: sending a letter, and finding a new ending.

#include "engine/tween/Animator.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// The letter sets off. Its answer is in the post house once the player taps the scene away.
class LetterInbetweeningPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  Figure SpineAnim = Find("SpineAnim");
  Node Img_Talk = Find("Img_Talk");
  MyText Text_Talk = Find("Text_Talk");
  Animator& animator_ = Self().Bind<Animator>();
};

// Celebrates an ending that has just been paid for.
class LetterNewEndingPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  Figure SpineAnim = Find("SpineAnim");
};

}  // namespace wuguan
