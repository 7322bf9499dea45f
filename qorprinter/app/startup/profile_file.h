#pragma once

#include <QString>

namespace qor::app {

// A profile ("INI") file: "[Section]" lines followed by "Key=Value" lines. Section and key names
// compare without regard to case, so "[BASE]", "[Base]" and "[base]" are one section. Values
// are written through to disk at once.
class ProfileFile {
 public:
  explicit ProfileFile(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }

  // The value of the key, or an empty text when the file, section or key is missing.
  QString read(const QString& section, const QString& key) const;

  // Sets the key, creating the file, the section or the key as needed and keeping every other
  // line. Throws std::runtime_error with a Russian message when the file cannot be written.
  void write(const QString& section, const QString& key, const QString& value) const;

 private:
  QString path_;
};

}  // namespace qor::app
