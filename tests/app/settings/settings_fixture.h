// A fresh app per test for the settings record and the save-error handler:
// the frame harness of the UI tests, the app's folders in the test's own
// folder, the app as its start-up builds it (AppBoot over the content set's
// share folder), master tables read from a folder holding the content set's
// texts and the tables a test writes, and every seam and save singleton
// back at its default afterwards.
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <string_view>

#include "app/settings/appli_save_data.h"
#include "tests/boot/booted_app.h"

namespace Velmo::AppTests {

class SettingsTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override;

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
