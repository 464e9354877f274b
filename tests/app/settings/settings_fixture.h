// A fresh app per test for the settings record and the save-error handler:
// the frame harness and popup kit of the UI tests, the app's folders in the
// test's own folder, a message table holding the error popup's texts, the
// review tables where a test writes them, and every seam and save singleton
// back at its default afterwards.
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <string_view>

#include "app/settings/appli_save_data.h"
#include "tests/ui/ui_test_support.h"

namespace Velmo::AppTests {

class SettingsTest : public UI::Testing::UITest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new run of the app over the same folders: the settings record and
  // the save layer start afresh.
  void Restart();

  // The typed save of the settings record on disk; empty before its first
  // write.
  static std::string StoredPath();
  // Its text, opened by the save layer with the app-settings password; the
  // empty text when it cannot be read.
  static std::string StoredText();
  static boost::json::object StoredJson();

  // Writes a master table into the package folder (header line first).
  void WriteTable(std::string_view fileKey, std::string_view csv);

  // The tutorial runs a step, or none.
  static void SetTutorialStep(bool running);
};

}  // namespace Velmo::AppTests
