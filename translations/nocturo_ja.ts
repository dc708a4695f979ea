<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- What the game only says, in Japanese. The espeak-ng voice that speech
     readers on Debian use for Japanese reads kana and digits but no kanji,
     so these are written in kana. The sources are the layout's accessible
     descriptions (context TfrmMain) and rules/spoken.h (context rules). -->
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>TfrmMain</name>
    <message>
        <source>The target: find it with the hidden pointer and press a mouse button on it.</source>
        <translation>ターゲット。 みえない ポインタで さがして、 マウスボタンを おして ください。</translation>
    </message>
    <message>
        <source>To stop, double-click the background: the control panel comes back.</source>
        <translation>おわるなら、 はいけいを ダブルクリック すると そうさパネルが でます。</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>ゲームを はじめる</translation>
    </message>
    <message>
        <source>Exit the game</source>
        <translation>ゲームを おわる</translation>
    </message>
    <message>
        <source>How to play: press Start. The pointer disappears, the target shows somewhere on the screen, and the game says where. Move the pointer there by feel and press a mouse button on the target. To stop, double-click the background: the control panel comes back.</source>
        <translation>あそびかた。 ゲームを はじめる ボタンを おすと、 ポインタが みえなくなり、 ターゲットが どこかに でて、 その ばしょを よみあげます。 そこに ポインタを うごかして、 マウスボタンを おして ください。 おわるなら、 はいけいを ダブルクリック すると そうさパネルが でます。</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Playing. Target %1.</source>
        <translation>ゲーム かいし。 ターゲット、 %1。</translation>
    </message>
    <message>
        <source>Hit!</source>
        <translation>あたり！</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>ターゲット、 %1。</translation>
    </message>
    <message>
        <source>Control panel shown. Tab to Start or Exit.</source>
        <translation>そうさパネルが でました。 タブキーで ボタンに いけます。</translation>
    </message>
    <message>
        <source>%1% from the left, %2% from the top</source>
        <translation>ひだりから %1パーセント、 うえから %2パーセント</translation>
    </message>
</context>
</TS>
