// A temporary copy of the shipped catalogue files that a test may break one file of.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace parabola::testing {

class CatalogueCopy {
  public:
    CatalogueCopy();  // copies CatalogueDirectory() into a fresh temporary folder
    ~CatalogueCopy();
    CatalogueCopy(const CatalogueCopy&) = delete;
    CatalogueCopy& operator=(const CatalogueCopy&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    nlohmann::json Read(const std::string& file) const;
    void Write(const std::string& file, const nlohmann::json& value) const;
    void WriteText(const std::string& file, const std::string& text) const;

  private:
    std::filesystem::path dir_;
};

}  // namespace parabola::testing
