// The forms every rule of the address reading is tested against: ordinary names of real people
// and numbers, which are called and named as their owners write them, beside the forms that read
// as another address, which are refused where the text would call elsewhere than it reads, and
// never shown as the party's name where a display name carries them.
#pragma once

#include <QList>
#include <QString>

namespace orvelle::test {

// A user part as a link or a command writes it (escaped), and whether a reader sees another
// address in it.
struct UserForm {
	const char *name;
	const char *user;
};

// User parts of real people and numbers: called at the host after their "@".
inline const QList<UserForm> &ordinaryUsers() {
	static const QList<UserForm> forms{
	    {"an apostrophe", "o'brien"},
	    {"an apostrophe after a dot", "john.o'brien"},
	    {"an apostrophe, then a parameter", "john.o'brien;x=1"},
	    {"a typographic apostrophe", "john.o%E2%80%99brien"},
	    {"parentheses", "jane.doe(work)"},
	    {"an equals sign", "first.last=1"},
	    {"an exclamation mark", "j.smith!home"},
	    {"an ampersand and a top-level domain at the end", "tom.smith&co"},
	    {"a mark a name ends in, after a top-level domain", "cash.money$"},
	    {"a sub-address", "john.smith+work"},
	    {"a sub-address with dots", "ada.picker+a.b"},
	    {"dotted initials", "j.r.r.tolkien"},
	    {"a top-level domain between names", "lee.kim.park"},
	    {"a low line and a parameter", "first.last_ext;x=1"},
	    {"Camil·la", "camil%C2%B7la.puig"},
	    {"Marcel·la", "marcel%C2%B7la"},
	    {"Gal·la", "gal%C2%B7la"},
	    {"Priscil·la", "priscil%C2%B7la"},
	    {"Sibil·la", "sibil%C2%B7la"},
	    {"Estel·la", "estel%C2%B7la"},
	    {"Ul·la", "ul%C2%B7la"},
	    {"a Catalan geminate and a dot", "col%C2%B7legi.cat"},
	    {"an e-mail address", "john.doe%40mail.example"},
	    {"an e-mail address at a Catalan host", "anna%40col%C2%B7legi.cat"},
	    {"a Persian name with a non-joiner", "%D8%B9%D9%84%DB%8C%E2%80%8C%D8%A7%DA%A9%D8%A8%D8%B1"},
	    {"a Sinhala name with a joiner", "%E0%B7%81%E0%B7%8A%E2%80%8D%E0%B6%BB%E0%B7%93"},
	    {"a Malayalam name with a joiner", "%E0%B4%9C%E0%B4%AF%E0%B4%A8%E0%B5%8D%E2%80%8D"},
	    {"a Hebrew name", "%D7%A9%D7%9C%D7%95%D7%9D.%D7%9B%D7%94%D7%9F"},
	    {"an Arabic name", "%D9%85%D8%AD%D9%85%D8%AF.%D8%B9%D9%84%D9%8A"},
	    {"a Tamil name", "%E0%AE%95%E0%AE%BF%E0%AE%B0%E0%AF%81%E0%AE%B7%E0%AF%8D%E0%AE%A3%E0%AE%A9%E0%AF%8D"},
	    {"a Japanese name with a katakana middle dot",
	     "%E3%82%BF%E3%83%AD%E3%82%A6%E3%83%BB%E3%83%A4%E3%83%9E%E3%83%80"},
	    {"a Chinese transliteration", "%E8%BF%88%E5%85%8B%E5%B0%94%C2%B7%E6%9D%B0%E5%85%8B%E9%80%8A"},
	    {"a Polish name, its dot decomposed", "ewa.z%CC%87ak"},
	    {"Vietnamese letters", "nguy%E1%BB%85n.th%E1%BB%8B"},
	    {"an okina", "%CA%BBolelo"},
	    {"a number", "+15550100"},
	    {"a number with dots", "+1.555.0100"},
	    {"a number with dashes", "+1-555-0100"},
	    {"a number with dots and an extension", "1.555.0100;ext=1"},
	    {"a number and a sub-address", "+15550100;isub=1234"},
	    {"a local number in a domain's context", "7042;phone-context=example.com"},
	};
	return forms;
}

// User parts a reader sees another host in, which something follows: the grammar would call the
// host after their "@" while the text reads as that host and a parameter, a header or more.
inline const QList<UserForm> &usersReadingAsAnotherHost() {
	static const QList<UserForm> forms{
	    {"a host, then parentheses", "www.paypal.com(login)"},
	    {"a host, then a parameter", "bank.example.org;x"},
	    {"a host, then =", "bank.example.org=x"},
	    {"a host, then !", "bank.example.org!x"},
	    {"a host, then ~", "bank.example.org~x"},
	    {"a host, then *", "bank.example.org*x"},
	    {"a host, then $", "bank.example.org$x"},
	    {"a host, then &", "bank.example.org&x"},
	    {"a host, then an apostrophe", "bank.example.org'x"},
	    {"a host, then +", "bank.example.org+x"},
	    {"a host, then a typographic apostrophe", "bank.example.org%E2%80%99x"},
	    {"a host, then a letter that reads as !", "bank.example.org%C7%83x"},
	    {"a host, then a letter that reads as a colon", "bank.example.org%CB%90x"},
	    {"a host, then a full-width semicolon", "bank.example.org%EF%BC%9Bx"},
	    {"a host, then a solidus overlay", "bank.example.org%CC%B8x"},
	    {"a host, then a reverse solidus overlay, at the end", "bank.example.org%E2%83%A5"},
	    {"a host, then an ellipsis", "bank.example.org%E2%80%A6x"},
	    {"a longer name holding a host, then a parameter", "www.paypal.com.evil;x"},
	    {"a host of look-alike letters, then a parameter", "paypal.c%D0%BEm;x"},
	    {"a host of digits that read as letters, then a parameter", "paypal.c0m;x"},
	    {"an IPv4 host, then a parameter", "192.0.2.7;x"},
	    {"an IPv6 reference, then a port", "%5B2001%3Adb8%3A%3A1%5D%3A5060"},
	    {"a user at a host after a parameter", "alice;x%40bank.example.org"},
	    {"an e-mail address, then a parameter", "alice%40bank.example.org;x"},
	    {"a Catalan geminate that is not one, then a parameter", "bank%C2%B7example%C2%B7org;x"},
	    {"Arabic-Indic zeros for dots", "bank%D9%A0example%D9%A0org;x"},
	};
	return forms;
}

// The characters that read as a dot between the labels of a host, which the reading called past:
// letters and marks of other scripts, symbols and full stops Unicode's confusables give as
// another mark.
inline const QList<char32_t> &dotsOfOtherForms() {
	static const QList<char32_t> dots{0x18DF, 0x0887, 0x0971, 0x2981, 0x2F02, 0x4E36, 0x2025, 0x1803,  0x1809, 0xA4FF,
	                                  0x02D1, 0x00B0, 0x02DA, 0x06EA, 0x06EB, 0x318D, 0x119E, 0x1BC84, 0x1BC94};
	return dots;
}

// A display name, and whether it is shown beside the address reached.
struct NameForm {
	const char *name;
	bool shown;
};

// Names of real people, as a peer or a link gives them for sip:someone@remote.org: each is
// called, and shown beside the address unless it reads as a host ("M.Sc." reads as the host m.sc).
inline const QList<NameForm> &ordinaryNames() {
	static const QList<NameForm> forms{
	    {"Seán O'Brien", true},
	    {"O'Brien, John", true},
	    {"John O’Brien", true},
	    {"Camil·la Puig", true},
	    {"Marcel·la Vidal", true},
	    {"Gal·la Serra", true},
	    {"Priscil·la Roca", true},
	    {"Sibil·la Font", true},
	    {"Estel·la Pons", true},
	    {"Ul·la Mas", true},
	    {"Marc Col·lell", true},
	    {"Jane Doe (work)", true},
	    {"Dr. J. Smith", true},
	    {"J.R.R. Tolkien", true},
	    {"St.Louis office", true},
	    {"Marie-Claire d'Arcy", true},
	    {"Anne-Marie d’Arc", true},
	    {"\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631", true},
	    {"\u0645\u0647\u062F\u06CC\u200C\u0632\u0627\u062F\u0647", true},
	    {"\u0DC1\u0DCA\u200D\u0DBB\u0DD3 \u0DBD\u0D82\u0D9A\u0DCF", true},
	    {"\u0D1C\u0D2F\u0D28\u0D4D\u200D \u0D15\u0D41\u0D2E\u0D3E\u0D7C", true},
	    {"שָׁלוֹם כֹּהֵן", true},
	    {"محمد بن سلمان", true},
	    {"محمد۔علی", true},
	    {"山田・太郎", true},
	    {"ヤマダ・タロウ (営業)", true},
	    {"迈克尔·杰克逊", true},
	    {"김 민준", true},
	    {"Γιώργος Παπαδόπουλος", true},
	    {"Пётр Ильич Чайковский", true},
	    {"สมชาย ใจดี", true},
	    {"ნინო ბერიძე", true},
	    {"བཀྲ་ཤིས་བདེ་ལེགས", true},
	    {"श्री. राम", true},
	    {"राम।", true},
	    {"கிருஷ்ணன்", true},
	    {"Ա․Բաղդասարյան", true},
	    {"Nguyễn Thị Minh Khai", true},
	    {"Ṣọlá Àkàndé", true},
	    {"Łukasz Żak", true},
	    {"İsmail Çelik", true},
	    {"Aːron", true},
	    {"Dr.med. K. Müller", false},
	    {"Jane Doe, M.Sc.", false},
	    {"Müller GmbH & Co.KG", false},
	};
	return forms;
}

// Display names that read as another address or host than sip:alice@evil.example: called there,
// and never shown as, or beside, the party.
inline const QList<const char *> &namesReadingAsAnotherAddress() {
	static const QList<const char *> names{
	    "paypal.c\u043Em",
	    "bank.\u043Erg",
	    "X.Com",
	    "HP.Com Support",
	    "ebay.de.",
	    "+1 800 555 0100",
	    "support@bank",
	    "B.Com",
	    "bank.com.",
	    "vk.com",
	    "Amazon.com",
	    "Support of paypal.com",
	    "www.bank.example.org",
	    "bank.example.org/login",
	    "bank.example.org:5060",
	    "bank.example.org;transport=tcp",
	    "bank·example·org",
	    "paypal\u3002com",
	    "paypal\u2024com",
	    "paypal\u18DFcom",
	    "paypal\u4E36com",
	    "Server 192.0.2.7",
	    "192.0.2.7",
	    "[2001:db8::1]",
	    "sip:alice@bank.example",
	    "alice@bank.example",
	    "alice\uFF20bank.example",
	    "alice@bank\u00B7example",
	    "Bob (bob@evil.example)",
	    "<sip:bank.example.org>",
	    "Call sip:bank.example.org",
	    "tel:+15550100",
	    "See https://intranet/login",
	};
	return names;
}

} // namespace orvelle::test
