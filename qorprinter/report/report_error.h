#pragma once
#include <QString>

#include <stdexcept>

namespace qor::report {

// A failure of the report engine with a message meant for the program's user (in Russian).
class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace qor::report
