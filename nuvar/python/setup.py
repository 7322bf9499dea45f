"""Puts the declension library and its dictionary into the package as it is built.

The library comes from a CMake build folder: the one NUVARW_BUILD_DIR names, or one this step
configures and builds in build-native/ from the repository the package sits in. The Python code
only loads it, so the wheel needs no compiler to install; it is tagged for the platform the
library was built for.
"""

import os
import shutil
import subprocess
import sysconfig
from pathlib import Path

from setuptools import setup
from setuptools.command.build_py import build_py

try:  # setuptools 70 and later hold the wheel command; before, the wheel package did
    from setuptools.command.bdist_wheel import bdist_wheel
except ImportError:
    try:
        from wheel.bdist_wheel import bdist_wheel
    except ImportError:  # building without wheel: no platform tag to set
        bdist_wheel = None

HERE = Path(__file__).resolve().parent
REPOSITORY = HERE.parent.parent
LIBRARY = "libnuvarw.so.1"


def native_build_dir() -> Path:
    given = os.environ.get("NUVARW_BUILD_DIR")
    if given:
        return Path(given).resolve()
    build = HERE / "build-native"
    configure = ["cmake", "-S", str(REPOSITORY), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                 "-DBUILD_QORPRINTER=OFF", "-DBUILD_TESTING=OFF"]
    if shutil.which("ccache"):
        configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    subprocess.run(configure, check=True)
    subprocess.run(["cmake", "--build", str(build), "--target", "NuvarW"], check=True)
    return build


class BuildWithLibrary(build_py):
    def run(self):
        super().run()
        source = native_build_dir() / "nuvar"
        target = Path(self.build_lib) / "nuvarw" / "_lib"
        target.mkdir(parents=True, exist_ok=True)
        # The real file behind the versioned name, so the wheel holds no link.
        shutil.copyfile(os.path.realpath(source / LIBRARY), target / LIBRARY)
        # A build with debugging information would make the wheel several times larger.
        if shutil.which("strip"):
            subprocess.run(["strip", "--strip-unneeded", str(target / LIBRARY)], check=True)
        shutil.copyfile(source / "Except.dic", target / "Except.dic")


commands = {"build_py": BuildWithLibrary}

if bdist_wheel is not None:

    class PlatformWheel(bdist_wheel):
        def finalize_options(self):
            super().finalize_options()
            self.root_is_pure = False

        def get_tag(self):
            platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
            return "py3", "none", platform

    commands["bdist_wheel"] = PlatformWheel

setup(cmdclass=commands)
