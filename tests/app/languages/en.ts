<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TranslatedView</name>
    <message>
        <source>greeting</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>only_english</source>
        <translation>Only in English</translation>
    </message>
</context>
</TS>
