#pragma once
// Finds a window's widget by its object name, as the tests reach the program's controls.

#include <QObject>
#include <QString>
#include <stdexcept>

namespace qor::test {

// The child of `parent` of type T named `name`; throws (failing the test) when there is none.
template <class T>
T* child(const QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QLatin1String(name));
  if (!found)
    throw std::runtime_error("no " + std::string(name) + " in " +
                             parent.objectName().toStdString());
  return found;
}

}  // namespace qor::test
