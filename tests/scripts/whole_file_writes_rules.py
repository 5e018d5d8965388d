#!/usr/bin/env python3
"""What scripts/whole-file-writes.py finds in a source: each form a whole-file write of its own takes
(the ones the writer replaced among them), and the ordinary writes that are none (journals, logs, new
files, in-place databases and locks, buffers, the writer's own calls)."""
import os
import runpy
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "whole-file-writes.py")
# The scanner's functions, its main left unrun.
writes = types.SimpleNamespace(**runpy.run_path(SCRIPT, run_name="whole_file_writes"))


def kinds(text):
    return [kind for _, kind in writes.findings(text)]


# (name, text, kinds found)
FOUND = [
    ("a save file written by hand",
     "QSaveFile file(path);\nif (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;",
     ["QSaveFile", "file opened to write"]),
    ("a save file made on the heap", "auto *file = new QSaveFile(target);", ["QSaveFile"]),
    ("a file truncated in place",
     "QFile file(path);\nconst bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | "
     "QIODevice::Unbuffered) && file.write(bytes) == bytes.size();", ["file opened to write"]),
    ("a file opened to write alone", "QFile out(name);\nout.open(QFile::WriteOnly);", ["file opened to write"]),
    ("through a pointer", "mFile->open(QIODeviceBase::WriteOnly);", ["file opened to write"]),
    ("a mode given by name", "const QIODevice::OpenMode mode = QIODevice::WriteOnly;\nfile.open(mode);",
     ["file opened to write"]),
    ("an output file stream", "std::ofstream out(path, std::ios::binary | std::ios::trunc);",
     ["output file stream"]),
    ("an output file stream with no mode", "std::ofstream out(path);", ["output file stream"]),
    ("a file stream opened to write", "std::fstream io(path, std::ios::in | std::ios::out);", ["output file stream"]),
    ("fopen to write", 'FILE *f = fopen(path, "wb");', ["fopen to write"]),
    ("fopen to update", 'FILE *f = std::fopen(path.c_str(), "r+");', ["fopen to write"]),
    ("a POSIX open that truncates", "const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);",
     ["open to write"]),
    ("a POSIX open that writes from the start", "int fd = open(path, O_WRONLY | O_CREAT, 0644);", ["open to write"]),
    ("openat that truncates", "openat(dir, name, O_RDWR | O_TRUNC);", ["open to write"]),
    ("creat", "int fd = ::creat(path, 0600);", ["creat"]),
    ("a copy over a file",
     "std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);", ["copy over a file"]),
    ("two in one line", "QSaveFile a(x); std::ofstream b(y);", ["QSaveFile", "output file stream"]),
]

ORDINARY = [
    ("the one writer", "if (!WholeFileWriter::write(path, bytes, QFile::ReadOwner | QFile::WriteOwner)) return;"),
    ("its copy", "WholeFileWriter::copy(input, destination);"),
    ("a journal appended to", "file.open(QIODevice::WriteOnly | QIODevice::Append);"),
    ("a journal started anew or appended to, by name",
     "const QIODevice::OpenMode mode = QIODevice::WriteOnly | (fresh ? QIODevice::Truncate : QIODevice::Append);"
     "\nconst bool written = file.open(mode) && file.write(lines) == lines.size();"),
    ("a new file", "target.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner);"),
    ("a file read", "QFile file(path);\nif (!file.open(QIODevice::ReadOnly)) return {};"),
    ("a file edited in place", "file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);"),
    ("a buffer", "QBuffer buffer(&bytes);\nbuffer.open(QIODevice::WriteOnly);"),
    ("a buffer through a pointer", "auto *buffer = new QBuffer(this);\nbuffer->open(QIODevice::WriteOnly);"),
    ("a stream over a buffer", "QDataStream stream(&header, QIODevice::WriteOnly);"),
    ("a socket", "mSocket->connectToServer(name, QIODevice::ReadWrite);"),
    ("a process", "process->start(QIODevice::ReadWrite);"),
    ("an opener that is no file", "mOpener.open(file.toLocalFile(), [this](bool opened) { done(opened); });"),
    ("a temporary file", "QTemporaryFile copy(folder + \"/x-XXXXXX\");\nif (!copy.open()) return;"),
    ("an input file stream", "std::ifstream in(path, std::ios::binary);"),
    ("an input file stream of a class", "std::ifstream mIn;"),
    ("a file stream opened to append", "std::ofstream log(path, std::ios::app);"),
    ("the header of file streams", "#include <fstream>"),
    ("the header of save files", "#include <QSaveFile>"),
    ("fopen to read and to append", 'FILE *a = fopen(p, "rb");\nFILE *b = fopen(q, "a");'),
    ("a log opened to append", "::open(current.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);"),
    ("a new file, POSIX", "open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);"),
    ("a lock", "mFile = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);"),
    ("a file read, POSIX", "const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);"),
    ("Qt's copy, which never replaces", "if (!QFile::copy(path, destination)) return false;"),
    ("a copy that skips an existing file",
     "std::filesystem::copy_file(from, to, std::filesystem::copy_options::skip_existing);"),
    ("forms in comments", "// Written as QSaveFile writes one, not as file.open(QIODevice::WriteOnly) would.\n"
     "/* std::ofstream out(path); fopen(p, \"w\"); */"),
    ("forms in a text", 'qWarning() << "QSaveFile file.open(QIODevice::WriteOnly) failed";'),
]


class WholeFileWritesRules(unittest.TestCase):
    def test_forms_found(self):
        for name, text, expected in FOUND:
            with self.subTest(name):
                self.assertEqual(kinds(text), expected)

    def test_ordinary_forms(self):
        for name, text in ORDINARY:
            with self.subTest(name):
                self.assertEqual(kinds(text), [])

    # A writer added later, in any folder of the program, fails the check; the one writer's own
    # folder and the tests' files are not looked at.
    def test_check_of_a_tree(self):
        files = {
            "src/service/NewCache.cpp": "QSaveFile file(path);",
            "platform/kestrova/src/new_store.cpp": "std::ofstream out(path);",
            "platform/wholefile/src/WholeFileWriter.cpp": "QSaveFile file(path);",
            "tests/service/SomeTest.cpp": "QSaveFile file(path);",
            "src/tool/Ordinary.cpp": "WholeFileWriter::write(path, bytes);",
        }
        with tempfile.TemporaryDirectory() as repo:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(repo, path)), exist_ok=True)
                with open(os.path.join(repo, path), "w") as f:
                    f.write(text)
            listed = [os.path.relpath(p, repo) for p in writes.sources(repo)]
            self.assertCountEqual(listed, ["src/service/NewCache.cpp", "platform/kestrova/src/new_store.cpp",
                                           "src/tool/Ordinary.cpp"])
            self.assertEqual(writes.check(repo), 1)
            os.remove(os.path.join(repo, "src/service/NewCache.cpp"))
            os.remove(os.path.join(repo, "platform/kestrova/src/new_store.cpp"))
            self.assertEqual(writes.check(repo), 0)


if __name__ == "__main__":
    sys.exit(unittest.main())
