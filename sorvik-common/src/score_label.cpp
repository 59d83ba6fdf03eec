/*
 * Turns a score into an emoji, optionally followed by a space and words. The mark is tested before
 * the score, so a marked item with score 0.0 still shows the lock.
 */
#include "sorvik-common/score_label.h"

namespace sorvik {

std::string score_label(float score, bool with_text, bool marked) {
  const char* emoji;
  const char* words;
  if (marked) {
    emoji = "\U0001F535\U0001F512";
    words = "Marked as mastered";
  } else if (score == 0.0f) {
    emoji = "\u2B50";
    words = "Not started";
  } else if (score >= 4.5f) {
    emoji = "\U0001F535";
    words = "Mastered";
  } else if (score >= 3.7f) {
    emoji = "\U0001F7E2";
    words = "Good";
  } else if (score >= 3.0f) {
    emoji = "\U0001F7E1";
    words = "Ok";
  } else if (score >= 2.0f) {
    emoji = "\U0001F7E0";
    words = "Bad";
  } else {
    // Negative scores and NaN fail the comparisons above and end here.
    emoji = "\U0001F534";
    words = "Very bad";
  }
  std::string label = emoji;
  if (with_text) {
    label += ' ';
    label += words;
  }
  return label;
}

}  // namespace sorvik
