// velmo-asset-store-builder <sources folder> <output folder>: writes the
// asset-store tree that the local asset store serves (velmo-server
// --assets <output folder>). Prints one line per bundle written.
#include <iostream>
#include <string>

#include "tools/asset_store_fixture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velmo-asset-store-builder <sources folder> <output folder>\n";
    return 2;
  }
  Velmo::Tools::AssetStoreFixture fixture;
  std::string error;
  if (!Velmo::Tools::ReadAssetStoreSources(argv[1], fixture, error)) {
    std::cerr << "velmo-asset-store-builder: " << error << "\n";
    return 1;
  }
  Velmo::Tools::WrittenAssetStore written;
  if (!Velmo::Tools::WriteAssetStore(fixture, argv[2], written, error)) {
    std::cerr << "velmo-asset-store-builder: " << error << "\n";
    return 1;
  }
  for (const auto& bundle : written.bundles) {
    std::cout << bundle.platform << " " << bundle.group << " " << bundle.name << " " << bundle.relativePath << "\n";
  }
  return 0;
}
