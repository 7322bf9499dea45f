#include "app/platform/global_hot_key.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace qor::app {

namespace {

// Modifiers that make a different combination; the lock keys do not.
constexpr std::uint16_t kCombinationModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// A grab is for one exact modifier state, so the combination is grabbed once for each state of
// Caps Lock and Num Lock (modifier 2 on common keyboard maps).
constexpr std::uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                           XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

std::uint16_t x11Modifiers(Qt::KeyboardModifiers modifiers) {
  std::uint16_t bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= XCB_MOD_MASK_SHIFT;
  if (modifiers & Qt::ControlModifier) bits |= XCB_MOD_MASK_CONTROL;
  if (modifiers & Qt::AltModifier) bits |= XCB_MOD_MASK_1;
  if (modifiers & Qt::MetaModifier) bits |= XCB_MOD_MASK_4;
  return bits;
}

// X11 key symbols: the function keys F1 to F35 follow each other from 0xFFBE; letters and
// digits are their lower-case Latin-1 codes.
xcb_keysym_t x11KeySymbol(Qt::Key key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return 0xFFBE + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return QChar(key).toLower().unicode();
  return 0;
}

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The key code the keyboard map gives to a key symbol; 0 when no key has it.
xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t symbol) {
  if (symbol == 0) return 0;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int first = setup->min_keycode;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
      xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count),
                                     nullptr),
      &std::free);
  if (!mapping) return 0;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
  const int perKey = mapping->keysyms_per_keycode;
  for (int key = 0; key < count; ++key)
    for (int i = 0; i < perKey; ++i)
      if (symbols[key * perKey + i] == symbol) return static_cast<xcb_keycode_t>(first + key);
  return 0;
}

}  // namespace

bool isX11HotKeyPress(const void* xcbEvent, std::uint8_t keycode, std::uint16_t modifiers) {
  const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
  if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
  const auto* press = static_cast<const xcb_key_press_event_t*>(xcbEvent);
  return press->detail == keycode && (press->state & kCombinationModifiers) == modifiers;
}

GlobalHotKey::GlobalHotKey(int id, QKeyCombination keys, QWidget* window)
    : QObject(window), id_(id), keys_(keys), window_(window) {}

GlobalHotKey::~GlobalHotKey() {
  unregisterKey();
}

GlobalHotKey::Scope GlobalHotKey::registerKey() {
  if (scope_ != Scope::None) return scope_;
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // On X11 a combination another program holds stays unregistered: the program runs on,
    // without its hot key.
    if (grabOnX11()) {
      QCoreApplication::instance()->installNativeEventFilter(this);
      scope_ = Scope::SystemWide;
    }
    return scope_;
  }
  shortcut_ = new QShortcut(QKeySequence(keys_), window_);
  shortcut_->setContext(Qt::ApplicationShortcut);
  connect(shortcut_, &QShortcut::activated, this, [this] { emit activated(id_); });
  scope_ = Scope::Application;
  return scope_;
}

void GlobalHotKey::unregisterKey() {
  if (scope_ == Scope::SystemWide) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrabOnX11();
  }
  delete shortcut_;
  shortcut_ = nullptr;
  scope_ = Scope::None;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (scope_ != Scope::SystemWide || eventType != "xcb_generic_event_t") return false;
  if (!isX11HotKeyPress(message, keycode_, modifiers_)) return false;
  emit activated(id_);
  return true;
}

bool GlobalHotKey::grabOnX11() {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return false;
  keycode_ = keycodeOf(connection, x11KeySymbol(keys_.key()));
  modifiers_ = x11Modifiers(keys_.keyboardModifiers());
  if (keycode_ == 0) return false;
  const xcb_window_t root = rootWindow(connection);
  for (std::uint16_t locks : kLockVariants) {
    const xcb_void_cookie_t cookie =
        xcb_grab_key_checked(connection, 1, root, modifiers_ | locks, keycode_, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC);
    // Another program holding the combination answers with an access error.
    if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
      std::free(error);
      ungrabOnX11();
      return false;
    }
  }
  return true;
}

void GlobalHotKey::ungrabOnX11() {
  xcb_connection_t* connection = x11Connection();
  if (!connection || keycode_ == 0) return;
  const xcb_window_t root = rootWindow(connection);
  for (std::uint16_t locks : kLockVariants)
    xcb_ungrab_key(connection, keycode_, root, modifiers_ | locks);
  xcb_flush(connection);
  keycode_ = 0;
}

}  // namespace qor::app
