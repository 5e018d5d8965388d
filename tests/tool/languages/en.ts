<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>country</name>
    <message>
        <source>AmericanSamoa</source>
        <translation>American Samoa</translation>
    </message>
    <message>
        <source>AntiguaAndBarbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germany (fixture)</translation>
    </message>
</context>
</TS>
