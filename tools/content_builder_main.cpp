// velmo-content-builder <content folder> <layouts folder> <share folder>:
// the build step that turns the checked-in content set and the layouts
// into the share folder the programs run from (tools/content_store.h).
#include <iostream>

#include "tools/content_store.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velmo-content-builder <content folder> <layouts folder> <share folder>\n";
    return 2;
  }
  std::string error;
  if (!Velmo::Tools::BuildShareFolder({argv[1], argv[2]}, argv[3], error)) {
    std::cerr << "velmo-content-builder: " << error << "\n";
    return 1;
  }
  return 0;
}
