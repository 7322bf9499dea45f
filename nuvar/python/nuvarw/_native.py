"""Loading the declension library and calling it: UTF-16 texts in, result buffers out."""

from __future__ import annotations

import ctypes
import threading
from pathlib import Path
from typing import Callable, Optional

from ._errors import raise_for

# The wheel carries the library and its dictionary here; a system installation (the Debian
# package) has neither and uses the system's library, which finds its own dictionary.
_BUNDLED = Path(__file__).resolve().parent / "_lib"
_LIBRARY_NAME = "libnuvarw.so.1"

_OK = 0
_BUFFER_TOO_SMALL = -3


def _load() -> ctypes.CDLL:
    bundled = _BUNDLED / _LIBRARY_NAME
    try:
        return ctypes.CDLL(str(bundled) if bundled.exists() else _LIBRARY_NAME)
    except OSError as error:
        raise ImportError(
            f"the declension library {_LIBRARY_NAME} is neither in the package nor installed: "
            f"{error}"
        ) from error


lib = _load()

_text = ctypes.c_char_p  # UTF-16 bytes ending with a zero character
_int = ctypes.c_int32
_buffer = ctypes.c_char_p
_length = ctypes.POINTER(ctypes.c_int32)


class FIOParts(ctypes.Structure):
    _fields_ = [
        ("LastNameBuf", ctypes.c_char_p),
        ("FirstNameBuf", ctypes.c_char_p),
        ("MiddleNameBuf", ctypes.c_char_p),
        ("LastNameLen", ctypes.c_int32),
        ("FirstNameLen", ctypes.c_int32),
        ("MiddleNameLen", ctypes.c_int32),
    ]


_SIGNATURES = {
    "GetFIONuvar": (_text, _text, _text, _int, _int, _buffer, _length),
    "GetFIONuvarAS": (_text, _text, _text, _int, _buffer, _length),
    "GetFIONuvarFS": (_text, _int, _int, _buffer, _length),
    "GetFIONuvarFSAS": (_text, _int, _buffer, _length),
    "GetIFNuvar": (_text, _text, _int, _int, _buffer, _length),
    "GetIFNuvarFS": (_text, _int, _int, _buffer, _length),
    "GetNominativeNuvar": (_text, _buffer, _length),
    "GetAppointmentNuvar": (_text, _int, _buffer, _length),
    "GetOfficeNuvar": (_text, _int, _buffer, _length),
    "GetFullAppointmentNuvar": (_text, _text, _int, _buffer, _length),
    "GetExceptionsFileName": (_buffer, _length),
    "GetSex": (_text,),
    "GetNuvarID": (_text,),
    "GetFIOParts": (_text, ctypes.POINTER(FIOParts)),
}
for _name, _arguments in _SIGNATURES.items():
    _function = getattr(lib, _name)
    _function.argtypes = _arguments
    _function.restype = ctypes.c_int32
for _name in ("UpdateExceptions", "SetDictionary"):
    getattr(lib, _name).restype = ctypes.c_bool
lib.SetDictionary.argtypes = (_text,)
lib.UpdateExceptions.argtypes = ()


def encode(text: Optional[str]) -> bytes:
    """A text as the library reads it: UTF-16 code units and a terminating zero."""
    if text is None:
        return b"\0\0"
    if not isinstance(text, str):
        raise TypeError(f"a text is expected, not {type(text).__name__}")
    if "\0" in text:
        raise ValueError("a text may not hold the character U+0000")
    return text.encode("utf-16-le", "surrogatepass") + b"\0\0"


def decode(raw: bytes, length: int) -> str:
    return raw[: 2 * length].decode("utf-16-le", "surrogatepass")


# Each thread keeps its result buffer and length: the library may be called from many threads at
# once, and making them anew for every call would cost more than the call itself.
_local = threading.local()
_FIRST_CAPACITY = 1024


def _scratch(capacity: int) -> tuple:
    scratch = getattr(_local, "scratch", None)
    if scratch is None or scratch[0] < capacity:
        length = ctypes.c_int32()
        buffer = ctypes.create_string_buffer(2 * (capacity + 1))
        scratch = (capacity, buffer, length, ctypes.byref(length))
        _local.scratch = scratch
    return scratch


def call_for_text(function: Callable[..., int], *arguments: object) -> str:
    """Calls a function that stores its result in a buffer, growing the buffer until it fits."""
    capacity, buffer, length, length_ref = _scratch(_FIRST_CAPACITY)
    while True:
        length.value = capacity
        code = function(*arguments, buffer, length_ref)
        if code == _OK:
            characters = length.value
            if not characters:
                return ""
            return ctypes.string_at(buffer, 2 * characters).decode("utf-16-le", "surrogatepass")
        if code != _BUFFER_TOO_SMALL:
            raise_for(code)
        capacity, buffer, length, length_ref = _scratch(4 * capacity)


def split_parts(encoded: bytes, capacity: int) -> tuple[str, str, str]:
    """The three parts GetFIOParts stores; no part is longer than the name itself."""
    buffers = [ctypes.create_string_buffer(2 * (capacity + 1)) for _ in range(3)]
    parts = FIOParts(
        ctypes.cast(buffers[0], ctypes.c_char_p),
        ctypes.cast(buffers[1], ctypes.c_char_p),
        ctypes.cast(buffers[2], ctypes.c_char_p),
        capacity,
        capacity,
        capacity,
    )
    code = lib.GetFIOParts(encoded, ctypes.byref(parts))
    if code != _OK:
        raise_for(code)
    return (
        decode(buffers[0].raw, parts.LastNameLen),
        decode(buffers[1].raw, parts.FirstNameLen),
        decode(buffers[2].raw, parts.MiddleNameLen),
    )


def exceptions_file() -> str:
    return call_for_text(lib.GetExceptionsFileName)


def use_bundled_dictionary() -> None:
    """Without a dictionary of its own finding (beside the program, by the settings, in a system
    installation), the library takes the one the package carries."""
    bundled = _BUNDLED / "Except.dic"
    if bundled.exists() and not exceptions_file():
        lib.SetDictionary(encode(str(bundled)))
