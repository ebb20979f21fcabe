// SPDX-License-Identifier: MIT
//
// Compiles an HTML help project (.hhp) into a compiled help file:
//   HelpCompiler <project.hhp> <output.chm>
// Built at build time against a patched copy of Free Pascal's chm package (see README.md beside
// this file). Every warning or error the package reports fails the build, so a topic missing
// from the project never ships silently.
program HelpCompiler;

{$mode objfpc}{$H+}

uses
  // The package converts strings between encodings; this installs the conversions.
  cwstring,
  Classes, SysUtils, chmfilewriter;

var
  Problems: Integer = 0;

procedure Report(Project: TChmProject; Kind: TChmProjectErrorKind; Msg: String;
  DetailLevel: Integer = 0);
begin
  if Kind in [chmerror, chmwarning] then
  begin
    Inc(Problems);
    WriteLn(StdErr, ChmErrorKindText[Kind], ': ', Msg);
  end;
end;

var
  Project: TChmProject;
  Output: TFileStream;
  OutputName: String;
begin
  if ParamCount <> 2 then
  begin
    WriteLn(StdErr, 'usage: HelpCompiler <project.hhp> <output.chm>');
    Halt(2);
  end;
  OutputName := ExpandFileName(ParamStr(2));
  Project := TChmProject.Create;
  try
    Project.OnError := @Report;
    Project.LoadFromHhp(ParamStr(1), False);
    // The project lists every file; following links would only add what it forgot.
    Project.ScanHtmlContents := False;
    Output := TFileStream.Create(OutputName + '.part', fmCreate);
    try
      Project.WriteChm(Output);
    finally
      Output.Free;
    end;
  finally
    Project.Free;
  end;
  if Problems > 0 then
  begin
    DeleteFile(OutputName + '.part');
    Halt(1);
  end;
  if not RenameFile(OutputName + '.part', OutputName) then
  begin
    WriteLn(StdErr, 'cannot write ', OutputName);
    Halt(1);
  end;
end.
