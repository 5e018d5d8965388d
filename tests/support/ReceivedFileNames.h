// Names a peer or a server may give a file, the local name each becomes, and the rules every
// road that saves a received file keeps (team and SMS attachments, live chat, social, the
// Assistant, SIP chat files, call recordings): one table for all of them.
#pragma once

#include <QString>
#include <QtTest>

namespace orvelle::test {

// The rows, each made as newRow(tag) << name << safe << extension: QTest::newRow, or what hands
// them to QML (the test probe), so that a road of QML runs the same table.
template <class NewRow> void receivedFileNameRows(NewRow newRow) {
	const QString han = QString::fromUtf8("\xe5\xa0\xb1");       // three bytes of UTF-8
	const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80"); // four bytes, two UTF-16 units
	const QString n(1, 'n');
	newRow("ordinary") << "Q3 report (final).pdf"
	                   << "Q3 report (final).pdf"
	                   << "pdf";
	// Guards a name of 540 bytes that lost its ".pdf".
	newRow("300 CJK characters and .pdf") << han.repeated(300) + ".pdf" << han.repeated(83) + ".pdf"
	                                      << "pdf";
	newRow("non-Latin name of 255 bytes kept") << han.repeated(83) + "ab.pdf" << han.repeated(83) + "ab.pdf"
	                                           << "pdf";
	// Guards "invoice\u202Efdp.exe", shown as "invoiceexe.pdf".
	newRow("right-to-left override") << QString("invoice\u202Efdp.exe") << "invoice_fdp.exe"
	                                 << "exe";
	newRow("other bidirectional controls")
	    << QString("a\u200Eb\u200Fc\u202Ad\u2066e\u2069f\u061C.txt") << "a_b_c_d_e_f_.txt"
	    << "txt";
	newRow("line and paragraph separators") << QString("a\u2028b\u2029c.txt") << "a_b_c.txt"
	                                        << "txt";
	newRow("control characters") << QString("a") + QChar(0) + "b\nc\x7F" + "d" + QChar(0x85) + "e" + QChar(0x9F) +
	                                    "f.txt"
	                             << "a_b_c_d_e_f.txt"
	                             << "txt";
	newRow("shell characters") << "a<b>c:d\"e|f?g*h.txt"
	                           << "a_b_c_d_e_f_g_h.txt"
	                           << "txt";
	newRow("this folder") << "."
	                      << "Attachment"
	                      << "";
	newRow("parent folder") << ".."
	                        << "Attachment"
	                        << "";
	newRow("empty") << ""
	                << "Attachment"
	                << "";
	newRow("dots and blanks") << " . .. . "
	                          << "Attachment"
	                          << "";
	newRow("leading dots") << "  ..hidden.txt "
	                       << "hidden.txt"
	                       << "txt";
	newRow("a path") << "a/b"
	                 << "b"
	                 << "";
	newRow("a Windows path") << "C:\\Users\\ann\\report.pdf"
	                         << "report.pdf"
	                         << "pdf";
	newRow("out of the folder") << "../../etc/passwd"
	                            << "passwd"
	                            << "";
	newRow("a path to a folder") << "files/.."
	                             << "Attachment"
	                             << "";
	newRow("180 characters kept") << n.repeated(176) + ".txt" << n.repeated(176) + ".txt"
	                              << "txt";
	newRow("long name, no extension") << n.repeated(200) << n.repeated(160) << "";
	newRow("long name, long extension cut to 16")
	    << n.repeated(177) + ".verylongextension12345" << n.repeated(160) + ".verylongextensio"
	    << "verylongextensio";
	newRow("long name, a suffix that is no extension") << n.repeated(200) + ".tar gz" << n.repeated(160) << "";
	// Guards an extension of more than half the limit, dropped with the whole name cut.
	newRow("extension longer than half the limit")
	    << n.repeated(300) + "." + han.repeated(50) << n.repeated(160) + "." + han.repeated(16) << han.repeated(16);
	newRow("short stem, long non-Latin extension")
	    << "a." + han.repeated(100) << "a." + han.repeated(16) << han.repeated(16);
	newRow("surrogate pairs at the byte cut") << smile.repeated(89) + ".png" << smile.repeated(62) + ".png"
	                                          << "png";
	// Guards a cut at 160 UTF-16 units that kept half of a surrogate pair.
	newRow("surrogate pair at the character cut")
	    << QString(159, 'a') + smile.repeated(30) + ".txt" << QString(159, 'a') + smile + ".txt"
	    << "txt";
	newRow("lone surrogate") << QString("a") + QChar(0xD800) + QString("b.txt") << "a_b.txt"
	                         << "txt";
	// A cut keeps whole characters as they are seen: a letter with its accent, a family of three
	// joined people, a flag of two letters, a heart with its emoji selector. Guards a cut that kept
	// the letter without its accent, "man and joiner", half a flag and a bare heart.
	const QString accented = QString::fromUtf8("e\xcc\x81");
	const QString family =
	    QString::fromUtf8("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7");
	const QString flag = QString::fromUtf8("\xf0\x9f\x87\xb3\xf0\x9f\x87\xb4");
	const QString heart = QString::fromUtf8("\xe2\x9d\xa4\xef\xb8\x8f");
	newRow("accent at the byte cut") << han.repeated(80) + accented.repeated(20) + ".txt"
	                                 << han.repeated(80) + accented.repeated(3) + ".txt"
	                                 << "txt";
	newRow("joined emoji at the character cut")
	    << QString(158, 'a') + family.repeated(30) + ".txt" << QString(158, 'a') + ".txt"
	    << "txt";
	newRow("flag at the byte cut") << "abcd" + flag.repeated(40) + ".png"
	                               << "abcd" + flag.repeated(30) + ".png"
	                               << "png";
	newRow("emoji selector at the byte cut") << heart.repeated(50) + ".txt" << heart.repeated(41) + ".txt"
	                                         << "txt";
	// One character longer than the limit is not cut into: nothing of it is kept.
	newRow("one character longer than the limit") << "e" + QString(200, QChar(0x301)) + ".txt"
	                                              << "Attachment.txt"
	                                              << "txt";
}

// Columns "name" (as received), "safe" (the local name) and "extension" (what the local name
// ends with after its last ".", empty when it keeps none).
inline void receivedFileNames() {
	QTest::addColumn<QString>("name");
	QTest::addColumn<QString>("safe");
	QTest::addColumn<QString>("extension");
	receivedFileNameRows([](const char *tag) -> QTestData & { return QTest::newRow(tag); });
}

// What is wrong with a local name that came from outside; empty when it keeps every rule.
inline QString receivedNameFault(const QString &name) {
	if (name.isEmpty() || name == "." || name == "..") return "a folder's name or none: " + name;
	const QByteArray bytes = name.toUtf8();
	if (bytes.size() > 255) return QString("%1 bytes of UTF-8").arg(bytes.size());
	if (QString::fromUtf8(bytes) != name) return "half a character";
	// Where a cut falls, the name or its stem: a joiner or a flag's first letter there is a
	// character cut in two.
	for (const QString &end : {name, name.left(name.lastIndexOf('.'))}) {
		if (end.endsWith(QChar(0x200D))) return "a joiner at the end: " + name;
		qsizetype letters = 0;
		for (qsizetype i = end.size(); i >= 2 && end.at(i - 2) == QChar(0xD83C) && end.at(i - 1) >= QChar(0xDDE6) &&
		                               end.at(i - 1) <= QChar(0xDDFF);
		     i -= 2)
			++letters;
		if (letters % 2) return "half a flag at the end: " + name;
	}
	for (const QChar c : name) {
		const char16_t u = c.unicode();
		const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
		const bool bidi =
		    u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
		if (control || bidi || u == 0x2028 || u == 0x2029 || u == '/' || u == '\\')
			return QString("U+%1 in it").arg(int(u), 4, 16, QChar('0'));
	}
	return {};
}

// The rules, and the extension the table row keeps.
inline void verifyReceivedName(const QString &local, const QString &extension) {
	const QString fault = receivedNameFault(local);
	QVERIFY2(fault.isEmpty(), qPrintable(fault));
	if (!extension.isEmpty()) QVERIFY2(local.endsWith('.' + extension), qPrintable(local));
}

} // namespace orvelle::test
